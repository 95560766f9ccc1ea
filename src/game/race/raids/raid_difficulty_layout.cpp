/*
 * Creates the nodes of the difficulty panel and returns references to the parts that change. Three
 * helpers share one popup body and write into the same view, each adding its own band from the
 * picture down to the buttons. Texts that depend on the raid start empty;
 * RaidDifficultySelectionPanel fills them and binds its click handlers after the build.
 */
#include "game/race/raids/raid_difficulty_layout.h"

#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr float ActionWidth = 292, ActionHeight = 116;
/// From the bottom of the body to the row of the tickets and the quick win.
constexpr float TicketRowY = 134;

void BuildPicture(Node& body, RaidDifficultyView& view) {
    view.banner = BuildRaidBanner(body, At::TopStrip(284), At::Top(168, 168, 0, 30));
    Image& plate = kit::Card(body, Theme::White, At::Top(520, 62, 0, 240));
    // The whole plate is kept, not just its text, because the panel scales it to zero while a
    // lower level is selected.
    view.recommendedBattlePowerBG = plate.node();
    kit::Icon(plate, "battle_power", At::Left(56, 56, 12, 2));
    kit::InkLabel(plate, "Recommended", 26, At::Left(180, 50, 78), Align::Left);
    view.recommendedBattlePowerText = kit::Label(plate, "", 38, At::Right(236, 54, 22), Align::Right);
}

void BuildSelector(Node& body, RaidDifficultyView& view) {
    Node& row = kit::Area(body, "Selector", At::TopStrip(116, 316));
    kit::Note(row, "Difficulty", 28, At::TopStrip(36));
    view.difficultyText = kit::InkLabel(row, "", 76, At::Bottom(240, 84));
    view.previousDifficultyButton =
        kit::Named("PreviousDifficulty", kit::IconButton(row, "arrow_left", Theme::Blue, At::Center(92, 92, -190)));
    view.nextDifficultyButton =
        kit::Named("NextDifficulty", kit::IconButton(row, "arrow_right", Theme::Blue, At::Center(92, 92, 190)));

    Image& card = kit::Card(body, Theme::White, At::TopStrip(186, 444));
    kit::Note(card, "Rewards", 28, At::TopStrip(36, 10));
    // No item boxes are made here: the panel's pool creates them under this node.
    view.inventoryItemBoxParent = kit::Area(card, "Rewards", At::BottomStrip(112, 20));
}

void BuildActions(Node& body, RaidDifficultyView& view) {
    // The quick win beside it is 136 high and this box 76, so lifting it by (136 - 76) / 2 = 30
    // centres both on one line. The panel moves this box sideways by asking for the parent of
    // ticketsCountText, so the text must stay its direct child.
    Image& tickets = kit::Box(body, Theme::Track, At::Bottom(240, 76, 0, TicketRowY + 30), Image::Round);
    view.ticketsCountText = kit::Label(tickets, "", 46, At::Fill(16, 16, 0, 0));

    view.quickWinButton =
        kit::Button(body, "Quick Win", Theme::Purple, At::BottomRight(ActionWidth, 136, 0, TicketRowY));
    // The label sits above the verdict, at the size that its strip holds.
    At::TopStrip(50, 2, 16, 16).ApplyTo(view.quickWinButton->label->node());
    view.quickWinButton->label->fontSize = 44;
    // The label's strip starts 2 down and is 50 high, so the verdict begins at 52, right below it.
    Image& verdict = kit::Box(view.quickWinButton, Theme::Paper, At::Fill(14, 14, 52, 16), 14);
    view.quickWinButtonText = kit::Label(verdict, "", 26, At::Fill(6, 6, 1, 1));
    view.quickWinButtonExclamationMark = kit::Badge(view.quickWinButton);

    view.sweepButton = kit::Button(body, "Sweep", Theme::Blue, At::BottomLeft(ActionWidth, ActionHeight));
    view.sweepButton->label->wrap = true;
    view.sweepButtonExclamationMark = kit::Badge(view.sweepButton);
    view.challengeButton = kit::Button(body, "Challenge", Theme::Gold, At::BottomRight(ActionWidth, ActionHeight));
    view.challengeButtonExclamationMark = kit::Badge(view.challengeButton);

    // Shares the bottom edge with Sweep and Challenge. They do not collide, because the panel
    // shows this button only without tickets and those two only with one.
    view.rewardedGetTicketsButton =
        kit::Named("GetTicket", kit::Button(body, "+1", Theme::Green, At::Bottom(360, ActionHeight)));
    view.rewardedGetTicketsButtonBehaviour = MakeRewardedAdButton(*view.rewardedGetTicketsButton, {});
}

}  // namespace

RaidDifficultyView BuildRaidDifficultyView(Node& layer) {
    RaidDifficultyView view{.panel = kit::Popup(layer, "Raid", Theme::Gold, {660, 1004})};
    BuildPicture(*view.panel.body, view);
    BuildSelector(*view.panel.body, view);
    BuildActions(*view.panel.body, view);
    return view;
}

}  // namespace qs
