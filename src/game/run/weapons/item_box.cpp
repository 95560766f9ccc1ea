/*
 * Builds the tile for a weapon and fills it in: BuildItemBox makes the nodes and leaves the box
 * without a weapon, and Initialize sets its picture, colour and number, again each time the weapon
 * changes.
 */
#include "game/run/weapons/item_box.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {

void ItemBox::Initialize(const WeaponData& weaponData) {
    // Must come first, since Level() below reads this copy.
    weaponData_ = weaponData;
    weaponImage->sprite = weaponData.weaponSprite;
    rarityImage->color = RarityLookOf(Level()).frame;
    // Levels count from 0 in code and from 1 on screen.
    levelText->SetText(std::to_string(Level() + 1));
}

ItemBox& BuildItemBox(Node& parent) {
    Node& node = parent.AddChild("ItemBox");
    node.SetSize(Vec2(ItemBox::Size));
    auto& box = node.Add<ItemBox>();

    box.rarityImage = node.Add<Image>();
    box.rarityImage->box = {.radius = 20, .outline = 5, .highlight = 0.3f, .lip = 7};

    Node& picture = node.AddChild("Weapon", {0, 3, 0});
    picture.SetSize({70, 70});
    box.weaponImage = picture.Add<Image>();
    box.weaponImage->pictureOnly = true;

    box.levelText = node.AddChild("Level", {-38, 38, 0}).Add<Text>();
    // Still readable on a box stacked small beside the resting weapon stack.
    box.levelText->fontSize = 40;
    return box;
}

}  // namespace qs
