/*
 * Builds the node trees of the season pass's screens out of kit parts and returns, for each, a
 * view of references to the parts that change later. Nothing here reads the save or the pass's
 * state: texts that depend on them are left empty, and whoever holds the view fills them and shows
 * or hides the optional parts. Each builder hangs its tree under the node it is given. Children
 * are added back to front, so the order of the calls decides what covers what. Sizes and margins
 * are tied to each other by hand, so a change to one usually means checking its neighbours.
 */
#include "game/shop/pass/pass_layout.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {
namespace {

// Heights of the bands stacked down the page. The first two sit above both tabs; the other two are
// measured from the top of the rewards tab.
constexpr float TopHeight = 132, TabsHeight = 76, OffersHeight = 84, HeaderHeight = 52;
// The quest card's columns. Text begins at 128, past the icon tile that ends at 14 + 100 = 114,
// and stops short of the 176 kept on the right for the 150 wide button and its margin of 14.
constexpr float LabelHeight = 150, ActionWidth = 176, TextLeft = 128;

// The title stops 260 short of the right edge. That leaves room for the daily header's clock, 250
// wide with a margin of 4; the seasonal header simply keeps the space empty.
Node& QuestsHeader(Node& list, std::string name, std::string title) {
    Node& header = kit::Area(list, std::move(name), At::Strip(56));
    kit::Label(header, std::move(title), Theme::HeadingSize, At::Fill(8, 260, 0, 0), Align::Left);
    return header;
}

}  // namespace

// The card is built in the state of no particular quest: action, swap, star, outline, shadow, tick
// and padlock are all present at once, and the holder of the view must switch off those that do
// not apply.
QuestLabelView BuildQuestLabelView(Node& list) {
    Image& card = kit::Named("QuestLabel", kit::Card(list, Theme::White, At::Strip(LabelHeight)));
    const auto tile = kit::IconTile(card, {}, Theme::Purple, At::Left(100, 100, 14));
    Text& description =
        kit::Label(card, "", Theme::BodySize, At::TopStrip(64, 10, TextLeft, ActionWidth + 10), Align::Left);
    // Ends 176 + 110 = 286 from the right. The reward pill takes 176 to 276 there, so a gap of 10
    // stays between them.
    auto& bar = kit::Bar(card, Theme::Green, At::BottomStrip(34, 18, TextLeft, ActionWidth + 110));
    Image& reward = kit::Pill(card, At::BottomRight(100, 40, ActionWidth, 15));
    Text& rewardText = kit::Label(reward, "", Theme::SmallSize, At::Fill(6, 6, 0, 0));

    // Shared by the action and the swap button, which therefore lie exactly on top of each other.
    // Only one of them should be active at a time.
    const At action = At::Right(150, 80, 14);
    auto& actionButton = kit::Named("QuestAction", kit::Button(card, "TRACK", Theme::Blue, action));
    const Ref<Image> tracked = kit::Icon(actionButton, "star", At::TopLeft(34, 34, -10, -10));
    auto& reroll = kit::Named("Reroll", kit::Button(card, "Swap", Theme::Green, action));

    // A frame only: the fill has no alpha and the outline does the drawing, 4 outside the card on
    // every side. Like the shadow below, it takes no raycasts, because it covers the buttons and
    // would otherwise catch their presses.
    Image& outline = kit::Box(card, Theme::Gold.WithAlpha(0), At::Fill(-4), 24);
    outline.box.outline = 6;
    outline.box.outlineColor = Theme::Gold;
    outline.raycastTarget = false;
    Image& shadow = kit::Box(card, Theme::Ink.WithAlpha(0.28f), At::Fill(), 22);
    shadow.raycastTarget = false;
    // Added after the shadow so that the check mark is drawn over the darkened card and not under
    // it.
    Image& tick = kit::Icon(card, "check", At::Right(80, 80, 48));
    // The padlock takes the action's place, clear of the quest's text.
    const kit::LockCoverView lock =
        kit::LockCover(card, "Premium Pass", At::Fill(), At::Right(ActionWidth, LabelHeight - 20, 4));

    return {.node = card.node(),
            .backgroundImage = card,
            .questIconImage = tile.icon,
            .descText = description,
            .progressSlider = bar,
            .rewardText = rewardText,
            .actionButton = actionButton,
            .rerollRVButton = reroll,
            .trackedIconImage = tracked,
            .completedOutlineObject = outline.node(),
            .claimedShadowImage = shadow.node(),
            .tickImage = tick,
            .premiumQuestLockedSection = lock.node};
}

// Lays the page out from the top down: level card, tab bar, then two tab areas that fill the same
// space. Both tabs are built in full, and this builder hides neither.
BattlePassView BuildBattlePassView(Node& layer) {
    BattlePassView view{.page = kit::Page(layer, "Season Pass", Theme::Purple)};
    Node& body = *view.page.body;

    Image& top = kit::Card(body, Theme::Navy, At::TopStrip(TopHeight));
    Image& badge = kit::Tile(top, Theme::Purple, At::Left(96, 96, 16));
    badge.box.radius = Image::Round;
    view.levelText = kit::Label(badge, "", Theme::HeadingSize, At::Fill(4, 4, 0, 6));
    kit::Label(top, "Pass XP", Theme::SmallSize, At::TopStrip(32, 14, 126, 20), Align::Left);
    view.xpSlider = kit::Named("XpBar", kit::Bar(top, Theme::Gold, At::TopStrip(40, 48, 126, 20)));
    Image& clock = kit::Pill(top, At::BottomLeft(330, 36, 126, 8));
    view.seasonEndsInText = kit::Label(clock, "", Theme::LeastSize, At::Fill(12, 12, 0, 0), Align::Left);

    // The order of the titles fixes the indexes used for the badges below: button 0 is the rewards
    // tab and button 1 the quests tab.
    view.tabs = kit::Tabs(body, {"Rewards", "Quests"}, At::TopStrip(TabsHeight, TopHeight + Theme::Gap, 24, 24));
    view.rewardsButtonExclamationMark = kit::Badge(view.tabs->buttons[0]);
    view.questsButtonExclamationMark = kit::Badge(view.tabs->buttons[1]);
    // Both tabs start under the level card and the tab bar: 132 + 76 = 208, plus one gap below
    // each.
    const float tabTop = TopHeight + TabsHeight + 2 * Theme::Gap;

    Node& rewards = kit::Area(body, "RewardsTab", At::Fill(0, 0, tabTop, 0));
    rewards.Add<CanvasGroup>();
    view.rewardsTab = rewards;
    Node& offers = kit::Row(rewards, Theme::Gap, At::TopStrip(OffersHeight));
    view.premiumPassButton = kit::Named("PremiumPass", kit::Button(offers, "Premium", Theme::Gold, At::Size(200, 80)));
    view.exclusivePurchasePanelOpenButton =
        kit::Named("ExclusivePass", kit::Button(offers, "Exclusive", Theme::Purple, At::Size(200, 80)));
    view.bothPassesPurchasePanelOpenButton =
        kit::Named("BothPasses", kit::Button(offers, "Both", Theme::Orange, At::Size(200, 80)));

    Image& header = kit::Card(rewards, Theme::Navy, At::TopStrip(HeaderHeight, OffersHeight + Theme::Gap));
    // Each title is half of the row width, 660 / 2 = 330, so the free and premium titles fill the
    // row exactly and stand over their reward columns.
    Node& columns = kit::Row(header, 0, At::Center(PassRowWidth, HeaderHeight));
    const char* titles[] = {"Free", "Premium", "Exclusive"};
    for (int i = 0; i < 3; ++i) {
        Node& section = kit::Area(columns, titles[i], At::Size(PassRowWidth / 2, HeaderHeight));
        kit::Label(section, titles[i], Theme::BodySize, At::Fill());
        view.headerSections[i] = section;
    }
    // The exclusive title starts hidden, as three titles of 330 would need 990. The view keeps its
    // node so that it can be turned on.
    view.headerSections[2]->SetActive(false);

    // Measured inside the rewards tab, not the page: the offers and the titles take 84 + 52 = 136,
    // plus a gap below each. The titles thus stay in place while the rows scroll.
    const float listTop = OffersHeight + HeaderHeight + 2 * Theme::Gap;
    ScrollView& rows = kit::Named("RewardRows", kit::ScrollArea(rewards, At::Fill(0, 0, listTop, 0)));
    kit::FadeEnds(rows, Theme::Purple, 16, 40);
    view.rewardsScrollRect = rows;
    // A child of the scrolled content, so it moves along with the reward rows, and as wide as they
    // are. Its button has no text yet.
    Image& unlock = kit::Card(rows.content, Theme::Navy, At::Top(PassRowWidth, 96));
    view.unlockNextRowSection = unlock.node();
    kit::Label(unlock, "Next level", Theme::BodySize, At::Left(260, 60, 24), Align::Left);
    view.unlockNextRowButton =
        kit::Named("UnlockNextLevel", kit::Button(unlock, "", Theme::Green, At::Right(220, 76, 16)));

    Node& quests = kit::Area(body, "QuestsTab", At::Fill(0, 0, tabTop, 0));
    quests.Add<CanvasGroup>();
    view.questsTab = quests;
    // A list rather than a free area like the reward rows: headers and quest cards are its
    // children, so their order in the list is what puts a card under the daily or the season
    // header.
    ScrollView& list = kit::Named("QuestList", kit::ScrollList(quests, 12, At::Fill()));
    kit::FadeEnds(list, Theme::Purple, 16, 40);
    view.questsScrollRect = list;
    Node& daily = QuestsHeader(*list.content, "DailyQuests", "Daily Quests");
    Image& dayClock = kit::Pill(daily, At::Right(250, 48, 4));
    view.dailyQuestsHeader = daily;
    view.dailyRefreshText = kit::Label(dayClock, "", Theme::SmallSize, At::Fill(10, 10, 0, 0));
    view.seasonalQuestsHeader = QuestsHeader(*list.content, "SeasonalQuests", "Season Quests");
    return view;
}

PassButtonsView BuildPassButtonsView(Node& layer) {
    // On the road just over the crowd, under the timed event's card, and narrow enough to pass between the
    // patrol's card bonus on the left and the shop's tiles on the right.
    constexpr float Side = 88;
    constexpr float Gap = 8;
    // Three buttons of 88 and two gaps of 8 make the row 280 wide.
    Node& row = kit::Named("PassRow", kit::Row(layer, Gap, At::Center(3 * Side + 2 * Gap, Side, -15, 85)));
    auto& pass = kit::Named("SeasonPassButton", kit::SideButton(row, "season_pass", "Pass", At::Size(Side, Side)));
    auto& quests = kit::Named("QuestsButton", kit::SideButton(row, "📜", "Quests", At::Size(Side, Side)));
    auto& tracked = kit::Named("TrackedQuestsButton", kit::SideButton(row, "🎯", "Tracked", At::Size(Side, Side)));
    // Out of the right of the pass button, over the next buttons rather than under them: it is the row's last child,
    // which the row leaves where it is put.
    Image& label = kit::Card(row, Theme::Gold, At::Left(150, 44, Side));
    // Without this the row would count the label as a fourth button and shift the other three.
    label.node().Add<LayoutElement>().ignoreLayout = true;
    kit::InkLabel(label, "Quest done!", Theme::LeastSize, At::Fill(6, 6, 0, 0));
    // Scaled to nothing instead of deactivated, so it stays unseen until its scale is raised.
    label.node().SetScale(0);
    Image& count = kit::Tile(tracked, Theme::Purple, At::TopRight(40, 40, -8, -8));
    count.box.radius = Image::Round;
    // The badges and the count's text are created while this result is filled in, member by
    // member, so they come last among their parents' children.
    return {.passButton = pass,
            .passExclamationMark = kit::Badge(pass),
            .questCompletedLabel = label.node(),
            .questsButton = quests,
            .questsExclamationMark = kit::Badge(quests),
            .trackedButton = tracked,
            .trackedQuestsCountText = kit::Label(count, "", Theme::SmallSize, At::Fill())};
}

TrackedQuestsView BuildTrackedQuestsView(Node& layer) {
    // The column comes back empty; its rows are for the holder of the view to add. The limit of
    // three is written into the note's text, so a change of that limit must be made here too.
    const kit::PanelView popup = kit::Popup(layer, "Tracked", Theme::Purple, {680, 640});
    // Under the rows, however few: where they come from.
    kit::Note(popup.body, "Track up to three season quests in the Season Pass to follow them here.", Theme::SmallSize,
              At::BottomStrip(80, 10, 20, 20))
        .wrap = true;
    return {.popup = popup, .list = kit::Column(popup.body, 12, At::Fill(0, 0, 20, 0))};
}

// The banner takes no raycasts on its card, so it does not catch presses meant for what lies
// beneath it.
QuestNotificationView BuildQuestNotificationView(Node& layer) {
    Image& card = kit::Named("QuestNotification", kit::Card(layer, Theme::White, At::TopLeft(420, 140, 0, 236)));
    card.raycastTarget = false;
    const auto tile = kit::IconTile(card, {}, Theme::Purple, At::Left(84, 84, 12));
    // Starts at 46 because the tag above it ends at 8 + 36 = 44, and stops 70 from the right,
    // clear of the tick, which takes 10 + 52 = 62.
    Text& description = kit::Label(card, "", Theme::SmallSize, At::TopStrip(40, 46, 108, 70), Align::Left);
    auto& bar = kit::Bar(card, Theme::Green, At::BottomStrip(32, 14, 108, 70));
    // A tag at the top of the card, above the description: what lies under the card stays hidden as it grows in.
    Node& tag = kit::Area(card, "CompletedTag", At::TopRight(170, 36, 10, 8));
    Text& completed = kit::Label(tag, "Completed!", Theme::BodySize, At::Fill());
    completed.color = Theme::Yellow;
    Image& tick = kit::Icon(card, "check", At::Right(52, 52, 10, 4));
    return {.notificationLabelRect = card.node(),
            .questBackgroundImage = card,
            .questIconImage = tile.icon,
            .questDescriptionText = description,
            .questProgressBar = bar,
            .completedText = completed,
            .tickImage = tick};
}

QuestTrackerView BuildQuestTrackerView(Node& list) {
    Image& card = kit::Named("QuestTracker", kit::Card(list, Theme::Navy, At::TopLeft(260, 40)));
    card.raycastTarget = false;
    const Ref<Image> icon = kit::Icon(card, {}, At::Left(34, 34, 4));
    // Fills what the two icons leave free: the quest's icon ends at 38 on the left and the star
    // begins 40 from the right, so a bar of 260 - 44 - 46 = 170 remains. Its own label doubles as
    // the progress text.
    auto& bar = kit::Bar(card, Theme::Green, At::Fill(44, 46, 8, 8));
    const Ref<Image> done = kit::Icon(card, "star", At::Right(34, 34, 6));
    return {.node = card.node(),
            .questIcon = icon,
            .trackedSprite = done,
            .progressSlider = bar,
            .progressText = bar.label};
}

// At size 96, boxes clear each other in the offers' layout, where the two rows are 110 apart.
InventoryItemBox& BuildTotalsBox(Node& parent) { return BuildInventoryItemBox(parent, 96); }

}  // namespace qs
