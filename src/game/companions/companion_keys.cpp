#include <fmt/format.h>

#include "engine/base/json_record.h"
#include "engine/base/ordered_map.h"
#include "engine/storage/prefs.h"
#include "game/persistence/saved_keys.h"
#include "game/persistence/tormalis_save_data.h"

// TODO(game/companions): declare each beside the code that stores it, once mounts and pets store their state.
namespace qs {
namespace {

constexpr int MountKeyCount = 20;

std::string MountKey(int mount) { return fmt::format("MountSystemSave.v1.mount.{}", mount); }

Json ReadMountSubKeys() {
    Json map = Json::Object();
    for (int mount = 0; mount < MountKeyCount; ++mount) {
        if (const std::string key = MountKey(mount); Prefs::HasKey(key)) map.Set(key, Prefs::GetString(key));
    }
    return map;
}

void WriteMountSubKeys(const Json& map) {
    for (const auto& [key, text] : FromJson<OrderedMap<std::string, std::string>>(map)) {
        if (!TormalisSaveData::ShouldSkipCloudWrite(key)) Prefs::SetString(key, text);
    }
}

bool IsMountSubKey(std::string_view key) {
    for (int mount = 0; mount < MountKeyCount; ++mount) {
        if (MountKey(mount) == key) return true;
    }
    return false;
}

// The state of mounts and pets, which the cloud copy carries.
const SavedKey SavedKeys[] = {
    SavedKey::Carried({"MountSystemSaveV1", "MountSystemSave.v1", ""}),
    SavedKey::Carried(CloudMap{"MountSubKeys", ReadMountSubKeys, WriteMountSubKeys, IsMountSubKey}),
    SavedKey::Carried({"PetCardsSave", "PetCardsSave", ""}),
    SavedKey::Carried({"PetBuildPanelSave", "PetBuildPanel.Save", ""}),
    SavedKey::Carried({"PetRollSaveLvl", "PetRollSave_lvl", 0}),
    SavedKey::Carried({"PetRollSaveNorm", "PetRollSave_norm", 0.0f}),
    SavedKey::Carried({"PetRollSaveNorm01", "PetRollSave_norm01", 0.0f}),
};

}  // namespace
}  // namespace qs
