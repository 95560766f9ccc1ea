#include "game/equipment/gear/gear_box.h"

#include "game/ui/kit/kit.h"

namespace qs {

void GearBox::Setup(const GearData* gearData, Rarity /*rarity*/) {
    icon->greyed = !gearData;
    icon->color.a = gearData ? 1 : 0.4f;
}

GearBox& BuildGearBox(Node& parent) {
    const auto tile = kit::IconTile(parent, "🗡️", Theme::Grey, At::Size(GearBox::Size, GearBox::Size));
    auto& box = tile.node->Add<GearBox>();
    box.icon = tile.icon;
    return box;
}

}  // namespace qs
