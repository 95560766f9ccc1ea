/*
 * Builds the widgets of the funds' page and hands them back as references, without fund data or
 * click handlers. FundsManager fills them in later. The page stacks a top card, two tab strips and
 * the reward track, and PlaceFundTabStrips sets the heights at which the last three stand whenever
 * a strip appears or goes.
 */
#include "game/shop/funds/funds_layout.h"

#include "engine/ui/scroll_view.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

constexpr float TopHeight = 236, TypeStripHeight = 76, NumberStripHeight = 60, HeaderHeight = 56;
constexpr float TotalsBoxSize = 64;
constexpr int TotalsBoxCount = 4;

// The scroll view is put inside an area of its own, and PlaceFundTabStrips moves and hides that
// parent. Another node between the two would break it.
ScrollView& TabStrip(kit::Parent parent, std::string name, At at) {
    Node& area = kit::Area(parent, std::move(name), at);
    ScrollView& strip = kit::ScrollArea(area);
    strip.horizontal = true;
    strip.vertical = false;
    Node& content = *strip.content;
    // The content fills the strip at first; FundsManager later sets its width from the number of
    // tabs and keeps its height.
    At::Fill().ApplyTo(content);
    return strip;
}

}  // namespace

FundsView BuildFundsView(Node& layer) {
    const kit::PanelView page = kit::Page(layer, "Funds", Theme::Indigo);

    Node& top = kit::Area(page.body, "Top", At::TopStrip(TopHeight, 0, 20, 20));
    Image& card = kit::Card(top, Theme::White, At::Fill());
    const auto thumbnail = kit::IconTile(card, {}, Theme::Orange, At::TopLeft(132, 132, 16, 16));
    Text& description = kit::Note(card, "", Theme::SmallSize, At::TopStrip(132, 16, 166, 16), Align::Left);
    description.wrap = true;

    Image& totals = kit::Card(card, Theme::Navy, At::BottomLeft(440, 72, 16, 14));
    kit::Label(totals, "Premium", Theme::LeastSize, At::Left(100, 40, 8));
    Node& boxes = kit::Area(totals, "PaidTotals", At::Fill(112, 4, 0, 0));
    std::vector<Ref<InventoryItemBox>> totalBoxes;
    // The boxes are all built in the same place; FundsManager::ShowTotalPaidRewards spreads them
    // and hides the spare ones.
    for (int i = 0; i < TotalsBoxCount; ++i) totalBoxes.push_back(BuildInventoryItemBox(boxes, TotalsBoxSize));
    auto& pass =
        kit::Named("PremiumPass", kit::Button(card, "Unlock Fund", Theme::Gold, At::BottomRight(176, 72, 16, 14)));

    ScrollView& typeTabs = TabStrip(page.body, "FundTypes", At::TopStrip(TypeStripHeight));
    ScrollView& numberTabs = TabStrip(page.body, "FundNumbers", At::TopStrip(NumberStripHeight));
    Node& rewards = kit::Area(page.body, "Rewards", At::Fill());
    Image& header = kit::Card(rewards, Theme::Navy, At::TopStrip(HeaderHeight));
    kit::Label(header, "Free", Theme::BodySize, At::Left(200, 50, 30));
    kit::Label(header, "Premium", Theme::BodySize, At::Right(300, 50, 20));
    const Ref<Image> fundIcon = kit::Icon(header, {}, At::Center(44, 44, -22));
    ScrollView& rows = kit::ScrollArea(rewards, At::Fill(0, 0, HeaderHeight + 6, 0));
    kit::FadeEnds(rows, Theme::Indigo, 24, 48);

    FundsView view{.page = page,
                   .thumbnail = thumbnail.icon,
                   .descriptionText = description,
                   .totalPaidRewardsBoxes = totalBoxes,
                   .premiumPassButton = pass,
                   .topSection = top,
                   .rewardsSection = rewards,
                   .topRest = top.AnchoredPosition(),
                   .typeTabs = typeTabs,
                   .numberTabs = numberTabs,
                   .rows = rows,
                   .fundsRewardsFundIcon = fundIcon};
    // Both strips were built at the same height, so this call moves them apart. It also fills
    // `rewardsRest`, which the initializer above leaves out.
    PlaceFundTabStrips(view, true, true);
    return view;
}

// `top` runs down the page as strips are placed, so types must come before numbers. With both
// shown, the types start at 236 + Gap, the numbers 82 lower, and the track at 378 + 2 * Gap. With
// neither, the track starts at 236 + Gap.
void PlaceFundTabStrips(FundsView& view, bool showTypes, bool showNumbers) {
    constexpr float StripGap = 6;
    float top = TopHeight + Theme::Gap;
    const auto place = [&top](ScrollView& strip, bool shown, float height) {
        Node& area = *strip.node().Parent();
        area.SetActive(shown);
        if (!shown) return;
        At::TopStrip(height, top, 0, 0).ApplyTo(area);
        top += height + StripGap;
    };
    place(*view.typeTabs, showTypes, TypeStripHeight);
    place(*view.numberTabs, showNumbers, NumberStripHeight);
    // The last strip has already added its small gap; this swaps it for the full one before the
    // track.
    if (showTypes || showNumbers) top += Theme::Gap - StripGap;
    At::Fill(20, 20, top, 20).ApplyTo(*view.rewardsSection);
    // Recorded on each call, because the slide-in of the track ends at this place and a hidden
    // strip changes it.
    view.rewardsRest = view.rewardsSection->AnchoredPosition();
}

// Anchored to the right end, so FundsManager gives these tabs negative x values.
FundTabView BuildFundTypeTabView(Node& strip) {
    auto& tab = kit::Named("FundType", kit::Button(strip, "", Theme::Navy, At::Right(FundTypeTabWidth, 68)));
    const Ref<Image> icon = kit::Icon(tab, {}, At::Left(44, 44, 10));
    Text& name = kit::Label(tab, "", Theme::LeastSize, At::Fill(58, 8, 4, 4), Align::Left);
    return {.button = tab,
            .icon = icon,
            .nameText = name,
            .exclamationMark = kit::Badge(tab, At::TopRight(30, 30, -4, -4))};
}

// The `icon` reference stays unset here, so code that handles both kinds of tab must not use it
// unchecked.
FundTabView BuildFundNumberTabView(Node& strip) {
    auto& tab = kit::Named("FundNumber", kit::Button(strip, "", Theme::Navy, At::Left(FundNumberTabWidth, 52)));
    Text& name = kit::Label(tab, "", Theme::LeastSize, At::Fill(8, 8, 2, 2));
    return {.button = tab, .nameText = name, .exclamationMark = kit::Badge(tab, At::TopRight(28, 28, -4, -4))};
}

}  // namespace qs
