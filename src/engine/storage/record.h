#pragma once

#include <optional>
#include <string_view>

#include "engine/base/json_record.h"
#include "engine/storage/prefs.h"

// Described structs kept as JSON under one key of the save.
namespace qs {

namespace detail {
bool IsBlankRecord(std::string_view text);
void WarnOfUnreadableRecord(std::string_view key, const JsonError& error);
}  // namespace detail

/// The record in a stored text. Blank text is none; so is unreadable text, which is also logged with its key.
template <class T>
std::optional<T> ParseRecord(std::string_view key, std::string_view text) {
    if (detail::IsBlankRecord(text)) return std::nullopt;
    try {
        return ParseJson<T>(text);
    } catch (const JsonError& error) {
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
