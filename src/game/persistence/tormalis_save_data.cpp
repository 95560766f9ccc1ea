/*
 * Moves values between the save and the cloud copy, with one JSON member for each declared
 * property or map. Export reads them all, Import writes back what the copy holds, and Mend
 * restores only the keys it is asked for. All three walk the simple properties first and the maps
 * after them, and CurrentHome decides at each access where a property's value lives. The one piece
 * of state kept here is the count of open load scopes, which switches on the existing-only rule of
 * ShouldSkipCloudWrite.
 */
#include "game/persistence/tormalis_save_data.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/storage/record.h"
#include "game/persistence/data_handler.h"
#include "game/persistence/dynamic_prefs_registry.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/typed_prefs.h"

namespace qs {
namespace {

using Storage = GameplaySaveScopeStorage;
template <class T>
using PrefMap = OrderedMap<std::string, T>;

// A count and not a flag, so that scopes can nest: with two open the depth is 2, and when the
// inner one ends it is 1 and the scope still counts as active.
struct CloudLoads {
    int depth = 0;
};

// With a default of 0 and no such key, a 0 is dropped and a 5 is stored unless the existing-only
// rule stops it. Where the key exists a 0 is written as well, or the device would keep its old
// value.
template <class T>
void SetSafe(std::string_view key, const T& value, const T& defaultValue) {
    if (value == defaultValue && !Prefs::HasKey(key)) return;
    if (!TormalisSaveData::ShouldSkipCloudWrite(key)) SetPref(key, value);
}

// Worked out anew at each access and not remembered, because the answer changes once a race bundle
// appears.
CloudHome CurrentHome(const CloudProperty& property) {
    const bool followsBundle = property.home == CloudHome::RaceCycle || property.home == CloudHome::RaceGlobal;
    return followsBundle && !Storage::HasSerializedRaceState() ? CloudHome::PlainKey : property.home;
}

Json Read(const CloudProperty& property) {
    const auto& [name, key, defaultValue, policy, home] = property;
    switch (CurrentHome(property)) {
        // The home settles the type: std::get throws if the default of a RaceCycle property is not
        // an int, or that of a RaceGlobal one not a string.
        case CloudHome::RaceCycle:
            return Storage::GetInt(key, std::get<int>(defaultValue), GameplaySaveScope::RaceEvent);
        case CloudHome::RaceGlobal: return Storage::GetRaceGlobalString(key, std::get<std::string>(defaultValue));
        case CloudHome::RaceBundle: return Storage::GetSerializedRaceState();
        case CloudHome::PlainKey: break;
    }
    // The alternative that the default holds picks the GetPref overload, and with it the JSON type
    // of the member.
    return std::visit([&](const auto& typed) { return Json(GetPref(key, typed)); }, defaultValue);
}

void Write(const CloudProperty& property, const Json& value) {
    switch (CurrentHome(property)) {
        case CloudHome::RaceCycle:
            return Storage::SetInt(property.key, FromJson<int>(value), GameplaySaveScope::RaceEvent);
        case CloudHome::RaceGlobal: return Storage::SetRaceGlobalString(property.key, value.AsString());
        case CloudHome::RaceBundle:
            // An empty bundle in the copy is ignored, so the race state on the device stays as it
            // is.
            if (!value.AsString().empty()) Storage::ImportSerializedRaceState(value.AsString());
            return;
        case CloudHome::PlainKey: break;
    }
    std::visit([&]<class T>(const T& typed) { SetSafe(property.key, FromJson<T>(value), typed); },
               property.defaultValue);
}

/// What the property's member of a copy carries: its value, under the key where the property lives now. A race value
/// that lives in the bundle rides with the bundle's own property.
CarriedValues Carried(const CloudProperty& property, const Json& value) {
    const CloudHome home = CurrentHome(property);
    // Without this, Mend could store the value under a plain key that Read does not look at while
    // the bundle exists.
    if (home == CloudHome::RaceCycle || home == CloudHome::RaceGlobal) return {};
    return std::visit([&]<class T>(const T&) { return CarriedValues{{property.key, FromJson<T>(value)}}; },
                      property.defaultValue);
}

template <class T, DynamicPrefValueType Type>
Json ReadDynamicPrefs() {
    // Has to come before GetKeysByType, so that the list below already reflects the backfill.
    DynamicPrefsRegistry::BackfillPreviligeCardKeysIfNeeded();
    Json map = Json::Object();
    for (const std::string& key : DynamicPrefsRegistry::GetKeysByType(Type)) {
        // A tracked key with no stored value is left out, so the copy does not carry a made-up
        // zero or blank for it.
        if (Prefs::HasKey(key)) map.Set(key, GetPref(key, T{}));
    }
    return map;
}

template <class T, DynamicPrefValueType Type>
void WriteDynamicPrefs(const Json& map) {
    // The whole map is converted before the first write, so a conversion that throws leaves each
    // entry unwritten, and Import logs the member and goes on.
    for (const auto& [key, value] : FromJson<PrefMap<T>>(map)) {
        if (key.empty() || TormalisSaveData::ShouldSkipCloudWrite(key)) continue;
        SetSafe(key, value, T{});
        // Tracks the key even when SetSafe dropped the value as a default; ReadDynamicPrefs then
        // leaves the key out until something stores it.
        DynamicPrefsRegistry::Track(key, Type);
    }
}

// The members go by record name, not by key of the save. StorageKey turns a name into its key
// here, on the way back and in Mend, so all of them must use the same mapping.
Json ReadDataHandlerEntries() {
    Json map = Json::Object();
    for (const std::string& name : DataHandler::SavedNames()) {
        if (const std::string key = DataHandler::StorageKey(name); Prefs::HasKey(key))
            map.Set(name, Prefs::GetString(key));
    }
    return map;
}

void WriteDataHandlerEntries(const Json& map) {
    try {
        for (const auto& [name, text] : map.Members()) Prefs::SetString(DataHandler::StorageKey(name), text.AsString());
        // Runs once, after the last entry is stored, so that the reload finds the restored texts.
        DataHandler::LoadAllData();
    } catch (const JsonError& error) {
        Log::Warning("[TormalisSaveData] DataHandlerEntries set error: {}", error.what());
    }
}

template <DynamicPrefValueType Type>
bool IsDynamicPref(std::string_view key) {
    const std::vector<std::string> keys = DynamicPrefsRegistry::GetKeysByType(Type);
    return std::ranges::find(keys, key) != keys.end();
}

// T and Type must stand for the same value type: T reads and writes the values, while Type selects
// the tracked keys. An entry's name is itself the key of the save, so CarriedEntries gets no
// function to convert it.
template <class T, DynamicPrefValueType Type>
SavedKey DynamicPrefs(std::string_view name) {
    return SavedKey::Carried(CloudMap{name, ReadDynamicPrefs<T, Type>, WriteDynamicPrefs<T, Type>, IsDynamicPref<Type>,
                                      [](const Json& map) { return CarriedEntries<T>(map); }});
}

bool IsDataHandlerEntry(std::string_view key) {
    return std::ranges::any_of(DataHandler::SavedNames(),
                               [&](const std::string& name) { return DataHandler::StorageKey(name) == key; });
}

// By the names of the entries, not by those registered: the copy mends before the scenes register their records.
CarriedValues DataHandlerValues(const Json& map) { return CarriedEntries<std::string>(map, DataHandler::StorageKey); }

const SavedKey DynamicStringPrefs = DynamicPrefs<std::string, DynamicPrefValueType::String>("DynamicStringPrefs");
const SavedKey DynamicIntPrefs = DynamicPrefs<int, DynamicPrefValueType::Int>("DynamicIntPrefs");
const SavedKey DynamicFloatPrefs = DynamicPrefs<float, DynamicPrefValueType::Float>("DynamicFloatPrefs");
const SavedKey DataHandlerEntries = SavedKey::Carried(CloudMap{
    "DataHandlerEntries", ReadDataHandlerEntries, WriteDataHandlerEntries, IsDataHandlerEntry, DataHandlerValues});
// The copy can do without the registry, since WriteDynamicPrefs tracks each key again as it
// restores it.
const SavedKey Registry = SavedKey::DeviceOnly(DynamicPrefsRegistry::RegistryKey);

}  // namespace

TormalisSaveData::CloudLoadScope::CloudLoadScope() { ++Slot<CloudLoads>().depth; }

TormalisSaveData::CloudLoadScope::~CloudLoadScope() { --Slot<CloudLoads>().depth; }

bool TormalisSaveData::IsCloudLoadScopeActive() { return Slot<CloudLoads>().depth > 0; }

// Searches the simple properties by key, not by member name. A key that only a map carries is not
// found and counts as AlwaysRestore, so a load scope does not hold it back.
CloudWritePolicy TormalisSaveData::GetCloudWritePolicy(std::string_view key) {
    const auto properties = CloudProperties();
    const auto found = std::ranges::find(properties, key, &CloudProperty::key);
    return found == properties.end() ? CloudWritePolicy::AlwaysRestore : found->policy;
}

// Outside a load scope this is false for every key. Inside one, an existing-only key that the
// device has is still overwritten; only its creation is held back.
bool TormalisSaveData::ShouldSkipCloudWrite(std::string_view key) {
    return IsCloudLoadScopeActive() && GetCloudWritePolicy(key) == CloudWritePolicy::ExistingOnly &&
           !Prefs::HasKey(key);
}

Json TormalisSaveData::Export() const {
    std::vector<Json::Member> members;
    for (const CloudProperty& property : CloudProperties()) members.push_back({property.name, Read(property)});
    for (const CloudMap& map : CloudMaps()) members.push_back({std::string(map.name), map.read()});
    return Json::Object(std::move(members));
}

void TormalisSaveData::Import(const Json& properties) {
    // One bad member must not cost the rest: the next upload would replace them for good.
    const auto restore = [&](std::string_view name, const auto& write) {
        try {
            // A null member has nothing to restore, and the value on the device stays.
            if (const Json& value = properties[name]; !value.IsNull()) write(value);
        } catch (const JsonError& error) {
            Log::Warning("\"{}\" of the cloud copy cannot be read and is left out: {}", name, error.what());
        }
    };
    for (const CloudProperty& property : CloudProperties()) {
        restore(property.name, [&](const Json& value) { Write(property, value); });
    }
    for (const CloudMap& map : CloudMaps()) restore(map.name, map.write);
}

// For each wanted key, the first member that carries a readable value wins and later ones are
// passed over. Values go straight to SetPref and not through SetSafe, so a value equal to the
// default is written too and the existing-only rule does not apply: the caller has asked for
// exactly these keys.
PrefKeys TormalisSaveData::Mend(const Json& properties, const PrefKeys& keys) {
    PrefKeys mended;
    const auto mend = [&](const CarriedValue& carried) {
        if (!keys.contains(carried.key) || mended.contains(carried.key)) return;
        // A text that opens as a record must be one. A blank one is a value too, as the backup's is.
        if (!detail::ReadsAsStored(carried.value)) return;
        std::visit([&](const auto& typed) { SetPref(carried.key, typed); }, carried.value);
        Log::Info("The saved value \"{}\" was brought back from the cloud copy", carried.key);
        mended.insert(carried.key);
    };
    // Each member of the copy says which values of the save it carries, a map one for each of its entries.
    const auto mendFrom = [&](std::string_view name, const auto& carriedBy) {
        const Json& member = properties[name];
        if (member.IsNull()) return;
        try {
            // The full list is built before the first value is mended, so a member that throws has
            // changed nothing.
            for (const CarriedValue& carried : carriedBy(member)) mend(carried);
        } catch (const JsonError&) {
            // A member of the wrong type carries nothing.
        }
    };
    for (const CloudProperty& property : CloudProperties()) {
        mendFrom(property.name, [&](const Json& member) { return Carried(property, member); });
    }
    for (const CloudMap& map : CloudMaps()) mendFrom(map.name, map.entries);
    // The bundle is read once a launch, and may have been read as absent before it was mended.
    if (mended.contains(Storage::RaceStateBundleKey)) Storage::ForgetCache();
    return mended;
}

}  // namespace qs
