#include "game/companions/mounts/mounth_box.h"

#include <fmt/format.h>

#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/core/game_config.h"

namespace qs {
namespace {

/// The mount's place in this scene's table, or -1.
int PlaceOf(const MountDataSO* mount) {
    const auto& rows = Config().mountDataSOs.Rows();
    for (int i = 0; i < Count(rows); ++i) {
        if (&rows[i] == mount) return i;
    }
    return -1;
}

}  // namespace

void MounthBox::Setup(const MountDataSO* mount, Rarity mountRarity, int amount, Color rarityColor) {
    mountData = {&GameConfig::mountDataSOs, PlaceOf(mount)};
    rarity = mountRarity;
    // A mount that the table lacks shows the plain mount and says nothing.
    Show(mount ? mount->mountIcon : "mount", rarityColor, amount > 0 ? fmt::format("x{}", amount) : "",
         mount ? "Mounth: " + mount->mountName : "");
}

int MounthBox::GetMountLevel(const MountDataSO* mount) {
    const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance();
    if (!mount || !mounts) return 0;
    const int place = PlaceOf(mount);
    return EffectiveMountLevel(mounts->data.GetMountLevel(place >= 0 ? place : mount->mountId));
}

MounthBox& BuildMounthBox(Node& parent) { return BuildCompanionBox<MounthBox>(parent, "MounthBox", "mount"); }

}  // namespace qs
