/*
 * Builds two node trees with the kit and returns structs of references into them: the event's page
 * and its small tile. Texts that depend on the event start empty and its pictures have no sprite,
 * so the holder of the view has to fill them in. Later code relies on the sections' rest
 * positions, which are taken while the page is being built.
 */
#include "game/events/timed/timed_events_layout.h"

#include "engine/ui/scroll_view.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

// Both heights are used twice, for a strip and for the inset of what lies under it, so changing
// one moves the part below along with it.
constexpr float TopHeight = 260, HeaderHeight = 64;

}  // namespace

TimedEventsView BuildTimedEventsView(Node& layer) {
    const kit::PanelView page = kit::Page(layer, "Timed Event", Theme::Indigo);

    Node& top = kit::Area(page.body, "Top", At::TopStrip(TopHeight, 0, 20, 20));
    Image& card = kit::Card(top, Theme::White, At::Fill());
    const auto thumbnail = kit::IconTile(card, {}, Theme::Orange, At::TopLeft(150, 150, 16, 16));
    // The left inset of 184 clears the thumbnail: 16 of margin, 150 of picture and a gap of 18.
    Text& description = kit::Note(card, "", Theme::BodySize, At::TopStrip(150, 16, 184, 16), Align::Left);
    Image& clock = kit::Card(card, Theme::Navy, At::BottomLeft(270, 56, 16, 16));
    kit::Label(clock, "⏱", 30, At::Left(44, 44, 8));
    // The right inset of 190 keeps this plate off the pass button, which takes up 16 + 170 = 186
    // from the same edge.
    Image& progress = kit::Card(card, Theme::Navy, At::BottomRight(150, 56, 190, 16));
    const Ref<Image> icon = kit::Icon(progress, {}, At::Left(44, 44, 8));
    auto& pass =
        kit::Named("PremiumPass", kit::Button(card, "Unlock Pass", Theme::Gold, At::BottomRight(170, 64, 16, 12)));

    Node& rewards = kit::Area(page.body, "Rewards", At::Fill(20, 20, TopHeight + Theme::Gap, 20));
    Image& header = kit::Card(rewards, Theme::Navy, At::TopStrip(HeaderHeight));
    kit::Label(header, "Free", Theme::BodySize, At::Left(200, 50, 30));
    kit::Label(header, "Premium", Theme::BodySize, At::Right(300, 50, 20));
    const Ref<Image> fundIcon = kit::Icon(header, {}, At::Center(48, 48, -22));
    ScrollView& rows = kit::ScrollArea(rewards, At::Fill(0, 0, HeaderHeight + 6, 0));
    kit::FadeEnds(rows, Theme::Indigo, 24, 48);

    // The rest positions are read before any animation has moved the sections. Read later, they
    // could catch a section in mid-slide and make that its resting place.
    return {.page = page,
            .thumbnail = thumbnail.icon,
            .icon = icon,
            .nameText = page.title,
            .descriptionText = description,
            .countdownText = kit::Label(clock, "", Theme::BodySize, At::Fill(56, 8, 0, 0), Align::Left),
            .progressText = kit::Label(progress, "", Theme::BodySize, At::Fill(56, 8, 0, 0), Align::Left),
            .topSection = top,
            .rewardsSection = rewards,
            .topRest = top.AnchoredPosition(),
            .rewardsRest = rewards.AnchoredPosition(),
            .rows = rows,
            .fundIcon = fundIcon,
            .premiumPassButton = pass};
}

TimedEventLabelView BuildTimedEventLabelView(Node& row) {
    // TextLeft is the thumbnail's inset of 10 and width of 72 plus a gap of 12. The name, bar and
    // timer leave BoxesWidth free on the right for the two reward boxes.
    constexpr float Width = 320, Height = 100, BoxSize = 46, TextLeft = 94, BoxesWidth = 108;
    auto& tile = kit::Named("TimedEvent", kit::Button(row, "", Theme::Orange, At::Size(Width, Height)));
    const auto thumbnail = kit::IconTile(tile, {}, Theme::White, At::Left(72, 72, 10));
    const Ref<Image> liveIcon = kit::Icon(tile, "⏱", At::TopLeft(30, 30, -6, -6));
    Text& name = kit::Label(tile, "", Theme::LeastSize, At::TopStrip(24, 6, TextLeft, BoxesWidth), Align::Left);
    // The bar starts at 110, while the icon spans 90 to 122 and so overlaps the bar's first 12
    // units.
    auto& bar = kit::Bar(tile, Theme::Green, At::TopStrip(26, 36, TextLeft + 16, BoxesWidth));
    const Ref<Image> icon = kit::Icon(tile, {}, At::TopLeft(32, 32, TextLeft - 4, 33));
    Node& boxes = kit::Area(tile, "NextRewards", At::Right(BoxesWidth, BoxSize));
    InventoryItemBox& free = BuildInventoryItemBox(boxes, BoxSize);
    // Offsets of -26 and 26 set the boxes 52 apart, 6 more than BoxSize, so they do not touch.
    free.node().SetAnchoredPosition({-26, 0});
    InventoryItemBox& paid = BuildInventoryItemBox(boxes, BoxSize);
    paid.node().SetAnchoredPosition({26, 0});
    Text& timer = kit::Label(tile, "", Theme::LeastSize, At::BottomStrip(24, 6, TextLeft, BoxesWidth), Align::Left);

    Image& jumping = kit::Card(tile, Theme::Gold, At::TopLeft(76, 36, 130, 32));
    // Scale 0 hides the indicator until something scales it up.
    jumping.node().SetScale(0);
    const Ref<Image> jumpingImage = kit::Icon(jumping, {}, At::Left(30, 30, 2));
    Text& jumpingText = kit::Label(jumping, "", Theme::LeastSize, At::Fill(30, 2, 0, 0));

    return {.button = tile,
            .liveIcon = liveIcon,
            .thumbnail = thumbnail.icon,
            .icon = icon,
            .nameText = name,
            .timerText = timer,
            .progressSlider = bar,
            .jumpingIndicator = jumping.node(),
            .jumpingIndicatorImage = jumpingImage,
            .jumpingIndicatorText = jumpingText,
            .freeRewardBox = free,
            .paidRewardBox = paid,
            .exclamationMark = kit::Badge(tile)};
}

}  // namespace qs
