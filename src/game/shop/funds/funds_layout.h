#pragma once

#include <vector>

#include "game/ui/kit/panels.h"

namespace qs {

class ExclamationMark;
class InventoryItemBox;
class ScrollView;

/// The funds' page: the shown fund above, the tabs of the fund types and of the funds of the shown type, its track.
struct FundsView {
    kit::PanelView page;
    Ref<Image> thumbnail;
    Ref<Text> descriptionText;
    /// What the paid track holds in all, centred over each other in a row.
    std::vector<Ref<InventoryItemBox>> totalPaidRewardsBoxes;
    /// Takes the paid track; shown until it is taken. Nothing here costs money.
    Ref<kit::TileButton> premiumPassButton;
    Ref<Node> topSection;
    Ref<Node> rewardsSection;
    /// Where the two sections rest once they have moved in.
    Vec2 topRest, rewardsRest;
    /// Type tabs hang from the right end of their content, number tabs from the left end of theirs.
    Ref<ScrollView> typeTabs;
    Ref<ScrollView> numberTabs;
    Ref<ScrollView> rows;
    /// The fund's icon over the track's goals.
    Ref<Image> fundsRewardsFundIcon;
};
FundsView BuildFundsView(Node& layer);
/// Shows or hides each tab strip, and lets the track take the room of a hidden one.
void PlaceFundTabStrips(FundsView& view, bool showTypes, bool showNumbers);

/// A tab of either strip: an icon where it has one, a name and a badge.
struct FundTabView {
    Ref<kit::TileButton> button;
    Ref<Image> icon;
    Ref<Text> nameText;
    Ref<ExclamationMark> exclamationMark;
};
inline constexpr float FundTypeTabWidth = 196, FundNumberTabWidth = 176;
FundTabView BuildFundTypeTabView(Node& strip);
FundTabView BuildFundNumberTabView(Node& strip);

}  // namespace qs
