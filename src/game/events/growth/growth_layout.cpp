/*
 * Builds the node trees of the growth event screens and returns views, structs of references to
 * the parts that change later. The row builders add one row to a list or grid they are given, with
 * most texts empty until the row is filled. BuildGrowthView builds the whole page at once: the
 * event list, the shop, and an event area holding tasks and packs. All but the event list start
 * hidden, so showing a screen means switching nodes on and off rather than building them.
 */
#include "game/events/growth/growth_layout.h"

#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "game/events/growth/growth_content_save.h"
#include "game/ui/kit/free_button.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

// The builders make exactly this many boxes, so a mission row has room for two rewards and the
// round header for four.
constexpr int MiddleBoxCount = 4, MissionBoxCount = 2;
constexpr Vec2 ShopCell{208, 300};
// SwitchHeight clears the 64 high tab buttons: 12 is left free above the event list and shop, and
// 8 above tasks and packs, whose tabs sit 4 lower.
constexpr float EventRowHeight = 300, MissionRowHeight = 160, PackRowHeight = 190, BoxSize = 84,
                TasksHeaderHeight = 330, SwitchHeight = 76;

}  // namespace

GrowthEventRowView BuildGrowthEventRowView(Node& list) {
    // Three rows fit the list of the shortest screen, as three events often run at once.
    constexpr float TextLeft = 152, BandTop = 152, BandBottom = 76, MarkerSize = 36, LabelHeight = 26;
    Image& card = kit::Named("GrowthEvent", kit::Card(list, Theme::White, At::Strip(EventRowHeight)));
    // The tile ends 136 from the left, and the ticket box below overlaps its lower right corner,
    // reaching 144 across and 148 down. TextLeft and BandTop, both 152, are chosen to clear that
    // box, so they move with it.
    const auto tile = kit::IconTile(card, {}, Theme::Purple, At::TopLeft(120, 120, 16, 16));
    InventoryItemBox& tickets = BuildInventoryItemBox(card.node(), 60);
    At::TopLeft(60, 60, 84, 88).ApplyTo(tickets.node());
    auto& go = kit::Named("Go", kit::Button(card, "Go", Theme::Green, At::BottomRight(170, 62, 16, 10)));

    // The rounds, each a marker over its name, on a band that takes what a row gains on a tall screen.
    Image& band = kit::Box(card, Theme::Paper, At::Fill(16, 16, BandTop, BandBottom), 16);
    // The bottom inset keeps space inside the band for the names under the markers. At the base
    // height the band is 300 - 152 - 76 = 72 high, which leaves 46 for markers of 36.
    Node& track = kit::Row(band, 64, At::Fill(0, 0, 0, LabelHeight));
    std::vector<Ref<Image>> markers;
    // The row is built without knowing its event, so it gets a marker for every round a save can
    // hold. All start hidden, and filling the row has to show those the event uses.
    for (int round = 0; round < GrowthContentSaveData::MaxRoundsSaved; ++round) {
        Image& marker = kit::Box(track, Theme::Purple, At::Size(MarkerSize, MarkerSize), MarkerSize / 2);
        // The negative offset hangs the name below its marker, 4 under the edge.
        kit::InkLabel(marker, fmt::format("Round {}", round + 1), Theme::LeastSize,
                      At::Bottom(104, LabelHeight, 0, -LabelHeight - 4));
        marker.node().SetActive(false);
        markers.push_back(marker);
    }
    return {.node = card.node(),
            .growthEventImage = tile.icon,
            .eventNameText = kit::InkLabel(card, "", 34, At::TopStrip(42, 14, TextLeft, 16), Align::Left),
            .endTimeText = kit::InkLabel(card, "", 26, At::TopStrip(32, 60, TextLeft, 16), Align::Left),
            .durationText = kit::Note(card, "", Theme::LeastSize, At::TopStrip(26, 98, TextLeft, 16), Align::Left),
            .roundText = kit::InkLabel(card, "", Theme::BodySize, At::BottomLeft(300, 40, 20, 22), Align::Left),
            .roundImages = std::move(markers),
            .itemBox = tickets,
            .goEventContentButton = go,
            .exclamationMark = kit::Badge(go)};
}

GrowthMissionRowView BuildGrowthMissionRowView(Node& list) {
    Image& card = kit::Named("Mission", kit::Card(list, Theme::White, At::Strip(MissionRowHeight)));
    GrowthMissionRowView view{
        .node = card.node(),
        .missionText = kit::InkLabel(card, "", Theme::SmallSize, At::TopStrip(40, 24, 20, 366), Align::Left),
        .fillSlider = kit::Bar(card, Theme::Green, At::TopStrip(40, 80, 20, 366))};
    for (int i = 0; i < MissionBoxCount; ++i) {
        InventoryItemBox& box = BuildInventoryItemBox(card.node(), BoxSize);
        // Counts from the right edge, so the first reward stands leftmost: box 0 is 262 from the
        // right and box 1 is 170. Box 0 ends at 346, which is why the texts keep 366 free on that
        // side.
        At::Right(BoxSize, BoxSize, 170 + static_cast<float>(MissionBoxCount - 1 - i) * (BoxSize + 8))
            .ApplyTo(box.node());
        view.inventoryItemBoxes.push_back(box);
    }
    // Claim, Go and the Done stamp share this one place and are all built active, so filling the
    // row has to leave only the fitting one showing.
    const At action = At::Right(140, 80, 16);
    view.itemButton = kit::Named("Claim", kit::Button(card, "Claim", Theme::Gold, action));
    view.goButton = kit::Named("Go", kit::Button(card, "Go", Theme::Green, action));
    Image& stamp = kit::Card(card, Theme::Gain, action);
    kit::Label(stamp, "Done", Theme::BodySize, At::Fill());
    view.completeStampGo = stamp.node();
    // Hung on the claim button, so it goes away together with the button.
    view.exclamationMark = kit::Badge(view.itemButton);
    return view;
}

GrowthPackRowView BuildGrowthPackRowView(Node& list) {
    constexpr int BoxCount = 4;
    Image& card = kit::Named("Pack", kit::Card(list, Theme::White, At::Strip(PackRowHeight)));
    GrowthPackRowView view{
        .node = card.node(),
        .titleText = kit::InkLabel(card, "", Theme::BodySize, At::TopStrip(40, 14, 20, 200), Align::Left)};
    for (int i = 0; i < BoxCount; ++i) {
        InventoryItemBox& box = BuildInventoryItemBox(card.node(), BoxSize);
        // The boxes start at 20, 114, 208 and 302 from the left, and the last ends at 386; the
        // button's 160 and its margin must fit to the right of that.
        At::BottomLeft(BoxSize, BoxSize, 20 + static_cast<float>(i) * (BoxSize + 10), 20).ApplyTo(box.node());
        view.inventoryItemBoxes.push_back(box);
    }
    // The three ways to get a pack share one place, so a row must show just one of these buttons
    // at a time. The limit text has its own place at the bottom.
    const At action = At::Right(160, 80, 16, 10);
    view.freeButton = kit::Named("Free", kit::FreeButton(card, "Free", action));
    view.rvButton = kit::Named("Watch", kit::Button(card, "Watch", Theme::Blue, action));
    // Nothing here costs real money.
    view.iapButton = kit::Named("Get", kit::Button(card, "Get", Theme::Gold, action));
    view.limitText = kit::Note(card, "", Theme::SmallSize, At::BottomRight(160, 30, 16, 14));
    return view;
}

GrowthShopRowView BuildGrowthShopRowView(Node& grid) {
    // On a tall screen the cells grow to fill the page (`FitGrowthShopRows`), and the picture takes what they gain.
    constexpr float BelowPicture = ShopCell.y - 8 - 150;
    Image& card = kit::Named("Offer", kit::Card(grid, Theme::White, At::Size(ShopCell.x, ShopCell.y)));
    Image& background = kit::Box(card, Theme::White, At::Fill(8, 8, 8, BelowPicture), 16);
    // The texts and the button hang from the card's bottom edge, so they keep their distances when
    // the cell grows. Measured from below, the button takes 10 to 74, the amount 80 to 110 and the
    // name 110 to 138, and the picture starts at 142.
    GrowthShopRowView view{
        .node = card.node(),
        .nameText = kit::InkLabel(card, "", Theme::LeastSize, At::BottomStrip(28, ShopCell.y - 162 - 28, 6, 6)),
        .background = background,
        .amountText = kit::InkLabel(card, "", Theme::SmallSize, At::BottomStrip(30, ShopCell.y - 190 - 30, 6, 6)),
        .buyButton = kit::Named("Buy", kit::Button(card, "", Theme::Green, At::BottomStrip(64, 10, 10, 10))),
        .boxParent = kit::Area(background, "Box", At::Fill())};
    const kit::LockCoverView lock = kit::LockCover(card);
    view.lockGo = lock.node;
    view.lockText = lock.label;
    return view;
}

// Passes the same height that the cells are built with, so a change to ShopCell reaches both.
void FitGrowthShopRows(ScrollView& shop) { kit::FitRows(shop, ShopCell.y); }

void FitGrowthEventRows(ScrollView& events) { kit::FitRows(events, EventRowHeight); }

GrowthView BuildGrowthView(Node& layer) {
    const kit::PanelView page = kit::Page(layer, "Growth Events", Theme::Purple);
    Node& buttons = kit::Area(page.body, "EventShop", At::TopStrip(64, 0, 20, 20));
    // The colours match the start state, in which the list is shown and the shop hidden.
    auto& eventButton =
        kit::Named("EventsTab", kit::Button(buttons, "Events", Theme::Gold, At::TopLeft(250, 64, 12, 0)));
    auto& shopButton = kit::Named("ShopTab", kit::Button(buttons, "Shop", Theme::Navy, At::TopRight(250, 64, 12, 0)));
    // Centred between two tabs that each take 262 with their margin, so the strip has to be at
    // least 674 wide for the three not to overlap.
    Text& tickets = kit::Label(buttons, "", Theme::BodySize, At::Top(150, 64));
    // The list and the shop fill the same area, so only one of them may be active at a time.
    Node& events = kit::Area(page.body, "Events", At::Fill(20, 20, SwitchHeight, 20));
    Node& shop = kit::Area(page.body, "Shop", At::Fill(20, 20, SwitchHeight, 20));
    ScrollView& offers = kit::ScrollGrid(shop, ShopCell, 3, Theme::Gap);
    shop.SetActive(false);
    ScrollView& list = kit::ScrollList(events, Theme::Gap);
    // Lies beside the list rather than in it and starts visible, so it has to be hidden once there
    // are events to show.
    Text& empty = kit::Label(events, "No growth event is running now.", Theme::BodySize, At::TopStrip(60, 40));

    // Starts at the top of the page, unlike the list and the shop, because it brings its own tabs.
    // These take the place of the Events and Shop buttons, so buttonsParent must be hidden while
    // an event is open.
    Node& event = kit::Area(page.body, "Event", At::Fill(20, 20, 0, 20));
    auto& tasksButton = kit::Named("TasksTab", kit::Button(event, "Tasks", Theme::Navy, At::TopLeft(300, 64, 12, 4)));
    auto& packButton = kit::Named("PackTab", kit::Button(event, "Packs", Theme::Navy, At::TopRight(300, 64, 12, 4)));
    Node& tasks = kit::Area(event, "Tasks", At::Fill(0, 0, SwitchHeight, 0));
    Image& header = kit::Card(tasks, Theme::White, At::TopStrip(TasksHeaderHeight));
    const auto tile = kit::IconTile(header, {}, Theme::Purple, At::TopLeft(110, 110, 16, 16));
    GrowthTasksView view{
        .root = tasks,
        .eventImage = tile.icon,
        .titleText = kit::InkLabel(header, "", Theme::HeadingSize, At::TopStrip(48, 16, 140, 16), Align::Left),
        .endTimeText = kit::Note(header, "", Theme::SmallSize, At::TopStrip(32, 66, 140, 16), Align::Left),
        .roundHeaderText = kit::InkLabel(header, "", Theme::BodySize, At::TopStrip(36, 100, 140, 16), Align::Left)};
    kit::Note(header, "Round reward", Theme::SmallSize, At::TopStrip(30, 140, 16, 16), Align::Left);
    for (int i = 0; i < MiddleBoxCount; ++i) {
        InventoryItemBox& box = BuildInventoryItemBox(header.node(), BoxSize);
        // Measured from the header's bottom, the count text takes 12 to 52 and the boxes 60 to
        // 144. In a header of 330 the boxes therefore begin 186 from the top, clear of the note
        // that ends at 170. Changing TasksHeaderHeight shifts the two groups against each other.
        At::BottomLeft(BoxSize, BoxSize, 16 + static_cast<float>(i) * (BoxSize + 10), 60).ApplyTo(box.node());
        view.middleBoxes.push_back(box);
    }
    view.completedText = kit::InkLabel(header, "", Theme::BodySize, At::BottomLeft(200, 40, 16, 12), Align::Left);
    // The claim button and the Claimed stamp share this place, and the wider card for all rounds
    // done covers it too. All three are built active, so the state of the round has to pick one.
    const At claim = At::BottomRight(200, 80, 16, 60);
    view.roundClaimButton = kit::Named("ClaimRound", kit::Button(header, "Claim", Theme::Gold, claim));
    view.roundClaimExclamation = kit::Badge(view.roundClaimButton);
    Image& stamp = kit::Card(header, Theme::Gain, claim);
    kit::Label(stamp, "Claimed", Theme::BodySize, At::Fill());
    view.completedStamp = stamp.node();
    Image& done = kit::Card(header, Theme::Gold, At::BottomRight(300, 80, 16, 60));
    kit::Label(done, "All rounds done!", Theme::BodySize, At::Fill(6));
    view.allRoundsComplete = done.node();
    view.missions = kit::ScrollList(tasks, Theme::Gap, At::Fill(0, 0, TasksHeaderHeight + Theme::Gap, 0));
    tasks.SetActive(false);

    Node& packs = kit::Area(event, "Packs", At::Fill(0, 0, SwitchHeight, 0));
    // The height 140 is repeated in the top inset of the pack list below; the two must change
    // together or the list slides under the header.
    Image& packHeader = kit::Card(packs, Theme::White, At::TopStrip(140));
    const auto packTile = kit::IconTile(packHeader, {}, Theme::Purple, At::Left(110, 110, 16));
    const GrowthPacksView packsView{
        .root = packs,
        .growthImage = packTile.icon,
        .headerText = kit::InkLabel(packHeader, "", Theme::HeadingSize, At::TopStrip(48, 20, 140, 16), Align::Left),
        .endTimeText = kit::Note(packHeader, "", Theme::SmallSize, At::TopStrip(32, 78, 140, 16), Align::Left),
        .packs = kit::ScrollList(packs, Theme::Gap, At::Fill(0, 0, 140 + Theme::Gap, 0))};
    packs.SetActive(false);
    // Tasks and packs are hidden on their own as well as through this parent, so opening an event
    // takes two steps: activate this node, then one of the two.
    event.SetActive(false);

    return {.page = page,
            .eventsRoot = events,
            .events = list,
            .emptyText = empty,
            .buttonsParent = buttons,
            .eventButton = eventButton,
            .eventExclamation = kit::Badge(eventButton),
            .shopButton = shopButton,
            .ticketText = tickets,
            .shopRoot = shop,
            .shop = offers,
            .eventRoot = event,
            .tasksButton = tasksButton,
            .tasksExclamation = kit::Badge(tasksButton),
            .packButton = packButton,
            .packExclamation = kit::Badge(packButton),
            .tasks = view,
            .packs = packsView};
}

GrowthButtonView BuildGrowthButtonView(Node& stack) {
    kit::TileButton& tile = kit::Named("Growth", kit::SideButton(stack, "growth_event_ticket", "Growth"));
    return {.button = tile, .exclamationMark = kit::Badge(tile)};
}

}  // namespace qs
