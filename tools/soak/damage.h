#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/storage/save_file.h"

// The ways in which stored data is spoilt, one fault at a time.
namespace qs::soak {

template <class T>
struct Damaged {
    /// Where and how, such as "/talents/*/level: -1".
    std::string how;
    T value;
};

/// A wrong type, empty text, cut-off JSON, -1 and the largest int in its place.
std::vector<Damaged<PrefValue>> Replacements(const PrefValue& value);

/// For each member at any depth, also within a text that holds JSON: a wrong type, and what its own type allows of
/// empty, cut off, -1 and the largest int. The items of a list are all damaged at once.
std::vector<Damaged<Json>> DamagedMembers(const Json& json);

/// A record's text cut short, and with bytes changed, so that it no longer reads as JSON. A change that happens to
/// leave JSON is drawn again.
std::vector<Damaged<std::string>> UnreadableTexts(const std::string& record);

/// A record's text with one member's name changed, and with two letters or digits changed, each so that it still reads
/// as JSON; none where the record has no such place.
std::vector<Damaged<std::string>> ReadableChanges(const std::string& record);

/// A whole number's decimal digits with the last one changed.
std::string ChangedDigit(const std::string& digits);

/// The contents of a whole file: empty, cut off, noise, and JSON of other shapes.
std::vector<Damaged<std::string>> DamagedContents(const std::string& contents);

}  // namespace qs::soak
