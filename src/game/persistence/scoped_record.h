#pragma once

#include "engine/storage/record.h"
#include "game/persistence/gameplay_save_scope_storage.h"

// Like engine/storage/record.h, for the records that a race keeps apart.
namespace qs {

template <class T>
std::optional<T> TryLoadScopedRecord(std::string_view key,
                                     GameplaySaveScope scope = GameplaySaveScope::ActiveGameplay) {
    return ParseRecord<T>(key, GameplaySaveScopeStorage::GetString(key, "", scope));
}

template <class T>
T LoadScopedRecord(std::string_view key, GameplaySaveScope scope = GameplaySaveScope::ActiveGameplay) {
    return TryLoadScopedRecord<T>(key, scope).value_or(T{});
}

/// Stores the record and flushes.
template <class T>
void SaveScopedRecord(std::string_view key, const T& record,
                      GameplaySaveScope scope = GameplaySaveScope::ActiveGameplay) {
    GameplaySaveScopeStorage::SetString(key, ToJsonText(record), scope);
    Prefs::Flush();
}

}  // namespace qs
