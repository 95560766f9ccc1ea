#pragma once

#include <vector>

#include "game/progression/blessings/blessing_rules.h"
#include "game/ui/kit/panels.h"

namespace qs {

class PreviligeCardOffer;

/// The colour that stands for a blessing on the panel and on its button.
Color BlessingColor(BlessingType type);

struct BlessingLabelView {
    Ref<Image> backgroundImage;
    Ref<Text> givenBonusText;
    Ref<Text> nextGivenBonusText;
    Ref<Text> levelText;
    Ref<Text> nextLevelText;
    Ref<Text> activeStateText;
    Ref<Text> remainingLevelsText;
    Ref<kit::ProgressBar> levelSlider;
    /// Free, or for gems.
    Ref<kit::TileButton> activateButton;
    Ref<kit::TileButton> rewardedActivateButton;
    /// Stands in for the buttons while the blessing is active.
    Ref<Node> activeLabelImage;
};
BlessingLabelView BuildBlessingLabelView(Node& list, const BlessingData& data);

struct BlessingsView {
    kit::PanelView popup;
    /// Takes the labels.
    Ref<Node> list;
    Ref<Text> priceRefreshCountdownText;
    Ref<Text> blessingCardGemCostDiscountText;
    Ref<Text> skarvensCardGemCostDiscountText;
    Ref<Image> skarvensCardDiscountImage;
    /// The Blessing card's own offer, on its discount.
    Ref<PreviligeCardOffer> blessingPreviligeCardOffer;
    Ref<kit::TileButton> skarvensCardActivationButton;
};
BlessingsView BuildBlessingsView(Node& layer);

}  // namespace qs
