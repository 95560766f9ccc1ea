#pragma once

#include "engine/scene/node.h"

namespace qs {

class Image;
class ManualBlastParticle;
class Text;

struct WeaponStackView {
    /// The middle of the column of boxes, from the root.
    static constexpr float ColumnX = 20;

    Ref<Node> root;
    /// Holds the equipped box.
    Ref<Node> equippedWeaponSpawnPoint;
    /// Holds the others, which hang down from it.
    Ref<Node> parentTransform;
    Ref<Text> equippedWeaponLevelText;
    Ref<Text> equippedWeaponDamageText;
    /// Slides out from behind the equipped box.
    Ref<Node> levelUpTextParent;
    Ref<Text> levelUpText;
    Ref<ManualBlastParticle> mergeBlastParticle;
    Ref<Image> hologramImage;
    Ref<Node> gearSection;
    /// Where the equipment shows the gear weapon's box.
    Ref<Node> equippedWeaponGearBox;
    Ref<Text> equippedGearWeaponDamageText;
};

/// The stack at the right edge of a layer, without any box.
WeaponStackView BuildWeaponStackView(Node& layer);

}  // namespace qs
