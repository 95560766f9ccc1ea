#pragma once

#include <vector>

#include "game/ui/kit/panels.h"

namespace qs {

class ExclamationMark;
class GachaInventoryItemBox;
class InventoryItemBox;
class ScrollView;

/// A milestone of the week's draws.
struct GachaRedeemRowView {
    Ref<Node> node;
    Ref<GachaInventoryItemBox> box;
    Ref<Text> amountText;
    Ref<kit::TileButton> button;
    Ref<ExclamationMark> exclamationMark;
};
GachaRedeemRowView BuildGachaRedeemRowView(Node& list);

/// The draw panel, over the whole screen.
struct GachaDrawView {
    kit::PanelView page;
    Ref<Image> eventImage;
    Ref<Text> endTimeText;
    Ref<Text> drawsNeededText;
    Ref<Text> limitedRewardText;
    /// Box i shows prize i.
    std::vector<Ref<GachaInventoryItemBox>> prizeBoxes;
    Ref<kit::TileButton> drawOneButton;
    Ref<ExclamationMark> drawOneExclamation;
    Ref<kit::TileButton> drawTenButton;
    Ref<ExclamationMark> drawTenExclamation;
    Ref<kit::TileButton> skipDrawButton;
    Ref<Toggle> skipAnimationToggle;
    Ref<ScrollView> redeemList;
    Ref<kit::TileButton> chanceButton;
    Ref<kit::TileButton> questsButton;
    Ref<ExclamationMark> questsExclamation;
    Ref<kit::TileButton> giftPackButton;
    Ref<ExclamationMark> giftPackExclamation;
    Ref<kit::TileButton> grandPrizeButton;
    Ref<ExclamationMark> grandPrizeExclamation;
};
GachaDrawView BuildGachaDrawView(Node& layer);

/// A prize in the chance panel.
struct GachaChanceRowView {
    Ref<Node> node;
    Ref<InventoryItemBox> box;
    Ref<Text> quantityText;
    Ref<Text> percentText;
};

/// The chances shown to the player, limited prizes apart from the others.
struct GachaChanceView {
    kit::PanelView popup;
    Ref<ScrollView> scroll;
    Ref<Text> limitedTotalChanceText;
    std::vector<GachaChanceRowView> limitedRows;
    Ref<Text> regularTotalChanceText;
    std::vector<GachaChanceRowView> regularRows;
};
GachaChanceView BuildGachaChanceView(Node& layer, int limitedRows, int regularRows);

/// The main screen's button of the event.
struct GachaButtonView {
    Ref<kit::TileButton> button;
    Ref<Text> tokensText;
    Ref<ExclamationMark> exclamationMark;
};
GachaButtonView BuildGachaButtonView(Node& stack);

}  // namespace qs
