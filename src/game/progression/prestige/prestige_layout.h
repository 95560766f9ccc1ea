#pragma once

#include "game/ui/kit/panels.h"

namespace qs {

class MarketTierSection;
class MonthlyCardButton;
class UpgradeList;

struct PrestigeView {
    Ref<UpgradeList> list;
    Ref<MarketTierSection> tierSection;
    Ref<Text> prestigeLevelText;
    Ref<Text> levelProgressText;
    Ref<Text> prestigeTokensToBeEarnedText;
    Ref<Text> howManyLevelsPerPrestigeInfoText;
    Ref<kit::TileButton> makePrestigeButton;
    Ref<Text> prestigeTokensToBeEarnedTextOnButton;
    Ref<MonthlyCardButton> cardShortcut;

    kit::PanelView confirmation;
    Ref<Text> prestigeTokensToBeEarnedOnConfirmationText;
    Ref<kit::TileButton> presigeConfirmationButton;
};

/// The popup of the prestige upgrades, and above it the one that asks before a prestige.
PrestigeView BuildPrestigeView(Node& layer);

}  // namespace qs
