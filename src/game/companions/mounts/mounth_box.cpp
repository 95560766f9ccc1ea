#include "game/companions/mounts/mounth_box.h"

#include "game/companions/mounts/mount_rules.h"
#include "game/ui/kit/kit.h"

namespace qs {

void MounthBox::Setup(const MountDataSO* mountData, Rarity /*rarity*/, int amount, Color rarityColor) {
    rarityBackground->color = rarityColor;
    // A mount that the table lacks shows the plain mount.
    if (mountData) mountImage->sprite = mountData->mountIcon;
    amountText->SetText(amount > 0 ? fmt::format("x{}", amount) : "");
}

MounthBox& BuildMounthBox(Node& parent) {
    const auto tile = kit::IconTile(parent, "mount", Theme::Grey);
    auto& box = tile.node->Add<MounthBox>();
    box.rarityBackground = tile.tile;
    box.mountImage = tile.icon;
    box.amountText = tile.count;
    return box;
}

}  // namespace qs
