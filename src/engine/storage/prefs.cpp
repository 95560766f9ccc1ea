/*
 * Passes each call on to the `PrefsStore` in the current slot and keeps no state of its own. Reads
 * and writes touch the values in memory; the disk has its turn when the store commits.
 */
#include "engine/storage/prefs.h"

#include "engine/base/context.h"
#include "engine/storage/prefs_store.h"

namespace qs::Prefs {
namespace {

template <class T>
const T* Find(std::string_view key) {
    // `std::get_if` gives null for a null pointer as well as for another type, so a missing key
    // and a mismatch both end in the default.
    return std::get_if<T>(Slot<PrefsStore>().Find(key));
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void SetInt(std::string_view key, int value) { Slot<PrefsStore>().Set(key, value); }

void SetFloat(std::string_view key, float value) { Slot<PrefsStore>().Set(key, value); }

void SetString(std::string_view key, std::string value) { Slot<PrefsStore>().Set(key, std::move(value)); }

// True for a value of any type: with a text under the key, `GetInt` still gives its default.
bool HasKey(std::string_view key) { return Slot<PrefsStore>().Find(key) != nullptr; }

void DeleteKey(std::string_view key) { Slot<PrefsStore>().Delete(key); }

void DeleteAll() { Slot<PrefsStore>().DeleteAll(); }

std::uint64_t Changes() { return Slot<PrefsStore>().Changes(); }

// Just notes the request; the next commit that is due a sync carries it out.
void Flush() { Slot<PrefsStore>().RequestSync(); }

}  // namespace qs::Prefs
