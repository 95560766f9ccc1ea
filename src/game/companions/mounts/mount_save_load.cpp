/*
 * Keeps the mounts' record in `data` and moves it between memory, the preferences and the cloud
 * copy. Loading fills `data` from one key, other code changes it in place, and `SaveAll` writes
 * the whole record back. `AddMountCards` saves by itself, while `SetMounted` changes memory and
 * raises its event, leaving the save to the caller. The static getters also answer when no store
 * exists. The table at the end lists what travels with the cloud copy.
 */
#include "game/companions/mounts/mount_save_load.h"

#include <fmt/format.h>

#include "engine/base/ordered_map.h"
#include "engine/storage/record.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/events.h"
#include "game/persistence/saved_keys.h"
#include "game/persistence/tormalis_save_data.h"

namespace qs {

void MountSaveLoad::Init() {
    LoadAll();
    // Comes after the load because a stored list may be shorter: a record of 10 mounts grows to 12
    // here, so that each index below `initialMountCount` finds an entry.
    data.EnsureMountCount(initialMountCount);
    data.Validate();
}

void MountSaveLoad::LoadAll() {
    if (Prefs::HasKey(settingsKey)) {
        // A record that cannot be read leaves `data` as it stood.
        if (std::optional<MountSystemSave> stored = TryLoadRecord<MountSystemSave>(settingsKey)) data = *stored;
    } else {
        ResetRuntimeData();
    }
    data.Validate();
}

void MountSaveLoad::SaveAll() {
    data.Validate();
    SaveRecord(settingsKey, data);
}

void MountSaveLoad::ResetRuntimeData() {
    data = {};
    data.EnsureMountCount(initialMountCount);
}

void MountSaveLoad::DeleteAll() {
    Prefs::DeleteKey(settingsKey);
    // Takes its indexes from the list, so it must run before the reset below rebuilds that list.
    for (int index = 0; index < static_cast<int>(data.mountSaves.size()); ++index) Prefs::DeleteKey(MountKey(index));
    Prefs::Flush();
    ResetRuntimeData();
}

bool MountSaveLoad::HasSystemSave() const { return Prefs::HasKey(settingsKey); }

// Index 3 gives "MountSystemSave.v1.mount.3".
std::string MountSaveLoad::MountKey(int index) { return fmt::format("{}.mount.{}", settingsKey, index); }

void MountSaveLoad::SetMounted(int index) {
    if (index < 0) {
        data.mountedId = -1;
    } else if (data.IsValidIndex(index)) {
        data.mountedId = index;
    } else {
        return;
    }
    TheEvents<CompanionEvents>().OnMountedMountChanged.Invoke();
}

bool MountSaveLoad::AddMountCards(int index, int amount) {
    if (!data.IsValidIndex(index)) return false;
    data.SetMountCardCount(index, data.GetMountCardCount(index) + amount);
    SaveAll();
    return true;
}

int MountSaveLoad::GetMountedIndex() {
    const Ref<MountSaveLoad> mounts = Instance();
    return mounts ? mounts->data.mountedId : -1;
}

const MountSave* MountSaveLoad::GetMountSave(int index) {
    const Ref<MountSaveLoad> mounts = Instance();
    return mounts ? mounts->data.Find(index) : nullptr;
}

namespace {

// The single mounts' keys are written by no one here, but a cloud copy may still bring them.
constexpr int MountKeyCount = 20;

Json ReadMountSubKeys() {
    Json map = Json::Object();
    for (int mount = 0; mount < MountKeyCount; ++mount) {
        const std::string key = MountSaveLoad::MountKey(mount);
        if (Prefs::HasKey(key)) map.Set(key, Prefs::GetString(key));
    }
    return map;
}

void WriteMountSubKeys(const Json& map) {
    for (const auto& [key, text] : FromJson<OrderedMap<std::string, std::string>>(map)) {
        if (!TormalisSaveData::ShouldSkipCloudWrite(key)) Prefs::SetString(key, text);
    }
}

// Compares with the built keys, so an index of 20 or one written "03" is no match.
bool IsMountSubKey(std::string_view key) {
    for (int mount = 0; mount < MountKeyCount; ++mount) {
        if (MountSaveLoad::MountKey(mount) == key) return true;
    }
    return false;
}

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"MountSystemSaveV1", MountSaveLoad::settingsKey, ""}),
    SavedKey::Carried(CloudMap{"MountSubKeys", ReadMountSubKeys, WriteMountSubKeys, IsMountSubKey,
                               [](const Json& map) { return CarriedEntries<std::string>(map); }}),
};

}  // namespace
}  // namespace qs
