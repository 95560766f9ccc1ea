#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json_record.h"
#include "engine/storage/prefs.h"
#include "services/publisher/tagged_log.h"

namespace qs::social {

/// The record under a key of the save. Unreadable text is logged and counts as none.
template <class T>
std::optional<T> LoadStored(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return ParseJson<std::optional<T>>(text);
    } catch (const JsonError& error) {
        TaggedLog{"TournamentDataStoreInternalJson"}.Warning("{}", error.what());
        return std::nullopt;
    }
}

/// Stores a record without a flush, since the backend can send it again.
template <class T>
void SaveStored(std::string_view key, const T& record) {
    Prefs::SetString(key, ToJsonText(record));
}

}  // namespace qs::social
