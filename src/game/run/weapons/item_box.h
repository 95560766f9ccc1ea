#pragma once

#include "engine/scene/node.h"
#include "game/run/weapons/weapon_data.h"

namespace qs {

class Image;
class Text;

/// A tile that shows one weapon in the colour of its level.
class ItemBox : public Component {
public:
    /// Its width and height at scale 1, in canvas units.
    static constexpr float Size = 100;

    Ref<Image> rarityImage;
    Ref<Image> weaponImage;
    /// The number in its corner.
    Ref<Text> levelText;

    void Initialize(const WeaponData& weaponData);
    const WeaponData& GetWeaponData() const { return weaponData_; }
    int Level() const { return RarityLevel(weaponData_.weaponRarity); }

private:
    WeaponData weaponData_;
};

/// An empty box on a new node under `parent`, which is part of a screen or world canvas.
ItemBox& BuildItemBox(Node& parent);

}  // namespace qs
