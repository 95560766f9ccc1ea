#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/json_record.h"
#include "engine/storage/prefs.h"
#include "engine/storage/save_file.h"

// Described structs kept as JSON under one key of the save.
namespace qs {

namespace detail {
bool IsBlankRecord(std::string_view text);
/// Whether a stored text opens as a record: past any blanks, as a JSON object or list, the only shapes that the game
/// keeps records in. A text that opens as one must read as one. A blank text opens as none: it is a stored value that
/// reads as no record, as `ParseRecord` takes it, and a copy that holds it holds that value.
bool OpensAsRecord(std::string_view text);
/// Whether a stored value reads as the game stores it: a text that opens as a record must read as one.
bool ReadsAsStored(const PrefValue& value);
void WarnOfUnreadableRecord(std::string_view key, const JsonError& error);
/// The backup's text for the save's value under the key, which did not read; none without a save around it.
std::optional<std::string> FindBackupText(std::string_view key, std::string_view text);
void TakeFromBackup(std::string_view key, std::string text, const JsonError& error);

/// The record in the backup's text of a stored value that did not read as one; the save then takes that text.
template <class T>
std::optional<T> ReadFromBackup(std::string_view key, std::string_view text, const JsonError& error) {
    auto copy = FindBackupText(key, text);
    if (!copy) return std::nullopt;
    try {
        T record = ParseJson<T>(*copy);
        TakeFromBackup(key, std::move(*copy), error);
        return record;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}
}  // namespace detail

/// The record in a stored text. Blank text is none. Unreadable text, logged with its key, is none too, unless it is
/// the save's and the backup holds that record readable: then the save takes the backup's text, and the player is
/// told. Only that value comes back, not the whole backup: by now other features have read their records from the
/// save, and the backup in their place would mix the two copies further than the one value does.
template <class T>
std::optional<T> ParseRecord(std::string_view key, std::string_view text) {
    if (detail::IsBlankRecord(text)) return std::nullopt;
    try {
        return ParseJson<T>(text);
    } catch (const JsonError& error) {
        if (auto record = detail::ReadFromBackup<T>(key, text, error)) return record;
        detail::WarnOfUnreadableRecord(key, error);
        return std::nullopt;
    }
}

template <class T>
std::optional<T> TryLoadRecord(std::string_view key) {
    return ParseRecord<T>(key, Prefs::GetString(key));
}

/// The stored record, or a new one when there is none that can be read.
template <class T>
T LoadRecord(std::string_view key) {
    return TryLoadRecord<T>(key).value_or(T{});
}

/// Stores the record without a flush: it outlives the game being killed at once, and a power cut only from the next
/// flush on. For progress made many times a second, where a flush each time would stall the frames.
template <class T>
void StoreRecord(std::string_view key, const T& record) {
    Prefs::SetString(key, ToJsonText(record));
}

/// Stores the record and flushes.
template <class T>
void SaveRecord(std::string_view key, const T& record) {
    StoreRecord(key, record);
    Prefs::Flush();
}

}  // namespace qs
