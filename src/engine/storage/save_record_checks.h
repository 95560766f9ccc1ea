#pragma once

#include <optional>
#include <string>

#include "engine/storage/save_file.h"

// Which of the save's texts are records that no longer read, and which copy holds them readable.
namespace qs::save {

/// Whether the value is a record that reads: the game keeps those as JSON objects and lists.
bool IsReadableRecord(const PrefValue& value);

/// The records that no longer read as JSON, cut short or with bytes changed. A text is a record if it opens as one,
/// or if the other copy holds one under its key, since a change may have struck its first character.
PrefKeys FindUnreadableRecords(const PrefValues& values, const std::optional<PrefValues>& other);

/// Whether the copy holds the key as a value that reads; as a record if it is one of `records`.
bool HoldsReadable(const PrefValues& copy, const std::string& key, const PrefKeys& records);

}  // namespace qs::save
