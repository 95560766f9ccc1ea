#pragma once

#include "engine/scene/node.h"
#include "game/equipment/gear/gear_types.h"

namespace qs {

class Image;

/// The tile of one piece of gear.
// TODO(equipment/gear): the piece's own picture, its rarity colour, its marks and its level.
class GearBox : public Component {
public:
    static constexpr float Size = 112;

    Ref<Image> icon;

    /// Null shows an empty slot.
    void Setup(const GearData* gearData, Rarity rarity);
};

GearBox& BuildGearBox(Node& parent);

}  // namespace qs
