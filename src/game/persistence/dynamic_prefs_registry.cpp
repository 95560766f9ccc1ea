/*
 * Keeps a list of key names with their value types; the values themselves stay under their own
 * keys. The list is read from its record on first use, edited in the cache, and written back whole
 * when something changes. The one-time backfill adds keys from a function that another file
 * declares before `main`.
 */
#include "game/persistence/dynamic_prefs_registry.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/storage/record.h"

namespace qs {
namespace {

struct DynamicPrefRegistryRecord {
    std::string key;
    DynamicPrefValueType type{};
};
BOOST_DESCRIBE_STRUCT(DynamicPrefRegistryRecord, (), (key, type))

struct DynamicPrefRegistryPayload {
    bool previligeCardBackfillDone = false;
    std::vector<DynamicPrefRegistryRecord> records;
};
BOOST_DESCRIBE_STRUCT(DynamicPrefRegistryPayload, (), (previligeCardBackfillDone, records))

struct RegistryCache {
    // Runs when the slot is first made, so the record is read once until the cache is reset.
    DynamicPrefRegistryPayload payload = LoadRecord<DynamicPrefRegistryPayload>(DynamicPrefsRegistry::RegistryKey);
};

DynamicPrefRegistryPayload& EnsureLoaded() { return Slot<RegistryCache>().payload; }

void Save() { Prefs::SetString(DynamicPrefsRegistry::RegistryKey, ToJsonText(EnsureLoaded())); }

using AllKeys = std::vector<std::string> (*)();

/// Set before `main` and only read after it.
AllKeys& DeclaredCardKeys() {
    // A function-local static exists as soon as it is first asked for, so a declaration in another
    // file can run before this file's own globals are set up. The default gives no keys.
    static AllKeys all = [] { return std::vector<std::string>(); };
    return all;
}

/// Whether anything changed.
bool UpsertRecord(DynamicPrefRegistryPayload& payload, std::string_view key, DynamicPrefValueType type) {
    const auto found = std::ranges::find(payload.records, key, &DynamicPrefRegistryRecord::key);
    // Takes the new type and reports whether it differs: a key listed as Int and tracked as String
    // gives true, and tracked as String again gives false, which spares a write.
    if (found != payload.records.end()) return std::exchange(found->type, type) != type;
    payload.records.push_back({std::string(key), type});
    return true;
}

}  // namespace

void DynamicPrefsRegistry::Track(std::string_view key, DynamicPrefValueType type) {
    if (!key.empty() && UpsertRecord(EnsureLoaded(), key, type)) Save();
}

void DynamicPrefsRegistry::Untrack(std::string_view key) {
    if (key.empty()) return;
    if (std::erase_if(EnsureLoaded().records, [key](const auto& record) { return record.key == key; }) > 0) Save();
}

std::vector<std::string> DynamicPrefsRegistry::GetKeysByType(DynamicPrefValueType type) {
    std::vector<std::string> keys;
    for (const auto& record : EnsureLoaded().records) {
        // `UpsertRecord` keeps keys unique, but a loaded record may hold repeats or empty keys,
        // which are left out here.
        if (record.type == type && !record.key.empty() && std::ranges::count(keys, record.key) == 0)
            keys.push_back(record.key);
    }
    return keys;
}

void DynamicPrefsRegistry::BackfillPreviligeCardKeysIfNeeded() {
    DynamicPrefRegistryPayload& payload = EnsureLoaded();
    // The flag is set before the search and saved even when no key is found, so later launches
    // stop here.
    if (std::exchange(payload.previligeCardBackfillDone, true)) return;
    for (const std::string& key : DeclaredCardKeys()()) {
        if (Prefs::HasKey(key)) UpsertRecord(payload, key, DynamicPrefValueType::String);
    }
    Save();
}

// There is one place for the function, so a later declaration replaces an earlier one.
PreviligeCardKeys::PreviligeCardKeys(std::vector<std::string> (*all)()) { DeclaredCardKeys() = all; }

void DynamicPrefsRegistry::ForgetCache() { Context::Current().Reset<RegistryCache>(); }

}  // namespace qs
