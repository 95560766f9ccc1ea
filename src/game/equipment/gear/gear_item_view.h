#pragma once

#include <vector>

#include "game/core/rarity.h"
#include "game/ui/kit/panels.h"

namespace qs {

class GearBox;
struct GearData;

/// A row of a stat that a rarity unlocks.
struct RarityAttributeLabel {
    Ref<Node> node;
    Ref<Image> rarityImage;
    Ref<Text> attributeText;
    Ref<Node> lockImage;
};

/// A row of a set's requirement.
struct GearSetBonusLabel {
    Ref<Node> node;
    Ref<Image> setBonusSectionBackground;
    Ref<Image> setBonusIcon;
    Ref<Text> setBonusHeaderText;
    Ref<Text> setBonusDescriptionText;
    Ref<Text> setBonusEquippedCountText;
};

/// What both item panels show of a piece at a rarity: its box, name, main stat, the stats that each rarity adds and
/// its set's bonuses.
struct GearItemView {
    kit::PanelView popup;
    Ref<GearBox> gearBox;
    Ref<Text> gearNameText;
    Ref<Text> rarityText;
    Ref<Text> levelText;
    Ref<Text> attributeTypeText;
    Ref<Text> attributeValueText;
    std::vector<RarityAttributeLabel> rarityAttributeLabels;
    std::vector<GearSetBonusLabel> setBonusLabels;
};

/// The popup of a piece, of that size, under the layer; the inspection adds its buttons below.
GearItemView BuildGearItemView(Node& layer, Vec2 size);
/// All that does not depend on owning the piece.
void ShowGearItem(const GearItemView& view, const GearData* data, Rarity rarity);

}  // namespace qs
