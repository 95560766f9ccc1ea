#pragma once

#include "game/progression/upgrades/upgrade_data.h"
#include "game/ui/kit/panels.h"
#include "game/ui/kit/surfaces.h"

namespace qs {

/// A price that the player cannot pay.
inline constexpr Color UnaffordableTextColor = Color::Hex(0xffb3bb);
inline constexpr float UpgradeRowHeight = 132;

/// Tells era upgrades from prestige upgrades wherever they are shown.
Color UpgradeListColor(CurrencyType currency);

struct UpgradeRowView {
    kit::ListRowView row;
    Ref<Button> button;
    Ref<Text> levelText;
    Ref<Image> priceLabel;
    Ref<Text> priceText;
    Ref<Node> upgaradeArrow;
};
UpgradeRowView BuildUpgradeRow(Node& parent, const UpgradeData& upgrade);

struct UpgradePromptView {
    kit::PanelView panel;
    kit::IconTileView icon;
    Ref<Text> levelText;
    Ref<Text> descriptionText;
    Ref<Text> upgradedAttributeText;
    Ref<Text> currentValueText;
    Ref<Text> nextValueText;
    Ref<Node> arrow;
    Ref<kit::TileButton> upgradeButton;
};
UpgradePromptView BuildUpgradePrompt(Node& layer);

/// The small card by which a celebration announces an upgrade.
Node& BuildUpgradePreview(Node& parent, const UpgradeData& upgrade);

}  // namespace qs
