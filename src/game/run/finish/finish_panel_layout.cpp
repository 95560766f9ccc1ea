/*
 * Builds the node tree of the finish panel and hands its parts to the components that drive them.
 * `BuildLevelFinishPanel` adds the panel component first and fills its `view` as the helpers lay
 * out the header, the cards and the buttons. Each helper returns what a later step needs: the
 * rewards card, for one, carries the blast of the multiplier button. Texts and pictures that
 * depend on the level start out empty and are set by the components when they start or when the
 * panel opens.
 */
#include "game/run/finish/finish_panel_layout.h"

#include "game/ui/screens/game_mode_manager.h"

#include "engine/ui/ui_particles.h"
#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/core/config/rewarded_ad_type.h"
#include "game/run/finish/level_finish_panel_progression_section.h"
#include "game/run/finish/rewards_multiplier_button.h"
#include "game/run/finish/ui_level_finish_panel.h"
#include "game/run/finish/ui_level_finish_panel_rewards_area.h"
#include "game/run/levels/road_tuning.h"
#include "game/ui/kit/kit.h"
#include "game/ui/recommendations/recommendations_manager.h"
#include "game/ui/screens/banner_room.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float CardWidth = 620;
// The whole lower half hangs on this value: the main buttons, "No Thanks" and the recommendations
// move with it.
constexpr float ButtonY = -158;

At MainButtonPlace() { return At::Center(400, 112, 0, ButtonY); }

// `side` is -1 for the left sword and 1 for the right. The left one starts at x -260 turned by 70
// degrees, the right one at 260 turned by -70. The icon's own half turn sits on the child node, so
// the panel can animate the sword's rotation to zero without undoing it.
Node& BuildSword(Node& ornament, float side) {
    Node& sword = kit::Area(ornament, "Sword", At::Center(150, 150, 260 * side));
    sword.SetLocalEuler({0, 0, -70 * side});
    kit::Icon(sword, "🗡").node().SetLocalEuler({0, 0, 180});
    return sword;
}

void BuildHeader(Node& root, LevelFinishPanelView& view) {
    Node& ornament = kit::Area(root, "Ornament", At::Center(190, 190, 0, 440));
    kit::Glow(ornament, Theme::Yellow.WithAlpha(0.45f), At::Center(420, 340));
    view.swordL = BuildSword(ornament, -1);
    view.swordR = BuildSword(ornament, 1);
    view.middlCrossSwords = kit::Icon(ornament, "⚔", At::Center(170, 170)).node();
    view.headerBackground = kit::Tile(root, Theme::Blue, At::Center(CardWidth + 30, 108, 0, 318));
    view.headerBackground->node().Add<KeepsBannersClear>();
    view.levelCompletedText = kit::Label(view.headerBackground, "", 60, At::Fill(24, 24, 0, 8));
}

UILevelFinishPanelRewardsArea& BuildRewardsArea(Node& cards) {
    Node& card = kit::Named("Rewards", kit::Card(cards, Theme::Paper, At::Size(CardWidth, 190))).node();
    auto& area = card.Add<UILevelFinishPanelRewardsArea>();
    kit::Note(card, "Rewards", 28, At::TopStrip(40, 8));
    area.emptyNote = kit::InkLabel(card, "Nothing collected", Theme::BodySize, At::Strip(50, -14)).node();
    area.rewardsContainer = kit::Row(card, 10, At::Center(120, 120, 0, -18));
    return area;
}

Node& BuildProgressionSection(Node& cards) {
    Node& card = kit::Named("Progression", kit::Card(cards, Theme::Paper, At::Size(CardWidth, 128))).node();
    auto& section = card.Add<LevelFinishPanelProgressionSection>();
    const kit::IconTileView era = kit::IconTile(card, {}, Theme::Blue, At::Right(100, 100, 14));
    section.chapterTile = era.tile;
    section.chapterImage = era.icon;
    kit::Note(card, "Next era", 26, At::TopLeft(130, 44, 24, 12), Align::Left);
    section.chapterName = kit::InkLabel(card, "", 32, At::TopStrip(44, 12, 150, 132), Align::Right);

    kit::ProgressBar& bar = kit::Bar(card, Theme::Gold, At::BottomStrip(46, 18, 22, 130));
    section.progressionSlider = bar;
    section.progressionText = bar.label;
    return card;
}

RewardsMultiplierButton& BuildMultiplierButton(Node& root, Node& rewardsCard) {
    kit::TileButton& button =
        kit::Named("DoubleRewards", kit::Button(root, "Claim x2", Theme::Green, MainButtonPlace()));
    auto& multiplier = button.node().Add<RewardsMultiplierButton>();
    // `Start` writes this price on the tag, so it must be set before then.
    multiplier.gemPrice = RoadTuning::Get().multiplierGemPrice;
    multiplier.rewardedButton = button;
    button.onClickBound.Add(multiplier, &RewardsMultiplierButton::HandleOnButtonClick);

    multiplier.adBehaviour = MakeRewardedAdButton(button, RewardedAdType::LevelEndScreenMultplier);
    // A tap has to get through after the last video of the day, because gems pay from then on.
    multiplier.adBehaviour->disableIfDailyLimitReached = false;
    multiplier.gemTag = kit::Card(button, Theme::Track, At::TopLeft(132, 52, -22, -24)).node();
    kit::Icon(multiplier.gemTag, "gems", At::Left(44, 44, 8));
    multiplier.gemPriceText = kit::Label(multiplier.gemTag, "", Theme::BodySize, At::Fill(50, 10, 0, 0));

    multiplier.checkMarkImage = kit::Icon(button, "check", At::Right(84, 84, -20, 34));
    // Transparent until the reward is taken, when `ShowCheckMark` fades it in.
    multiplier.checkMarkImage->color = Theme::Green.WithAlpha(0);
    // Shares the centre of the rewards row, 18 below the middle of the card, so the blast spreads
    // from the rewards. It starts invisible and grows by 20.5 times, from 44 to 902 units.
    multiplier.blastImage = kit::Glow(rewardsCard, Theme::Yellow.WithAlpha(0), At::Center(44, 44, 0, -18));
    multiplier.blastParticle = kit::Confetti(rewardsCard);
    return multiplier;
}

}  // namespace

void BuildLevelFinishPanel() {
    const auto ui = UIManager::Instance();
    Node& root = kit::Area(ui->successPanel, "LevelFinishPanel");
    auto& panel = root.Add<UILevelFinishPanel>();
    // A reference into the component, so whatever is assigned below reaches the panel itself.
    LevelFinishPanelView& view = panel.view;
    kit::Box(root, Theme::Dimmer).raycastTarget = true;
    BuildHeader(root, view);

    // The height is that of both cards and the gap between them: 190 + 12 + 128 = 330.
    Node& cards = kit::Column(root, 12, At::Center(CardWidth, 330, 0, 90), TextAnchor::MiddleCenter);
    Node& rewardsCard = BuildRewardsArea(cards).node();
    view.progressionSection = BuildProgressionSection(cards);

    view.rewardsMultiplierButton = BuildMultiplierButton(root, rewardsCard);
    // The three main buttons share one spot, as `ShowButtons` leaves just one of them active.
    view.continueButton = kit::Button(root, "Continue", Theme::Gold, MainButtonPlace());
    view.rertyButton = kit::Button(root, "Retry", Theme::Orange, MainButtonPlace());
    view.noThanksButton = kit::Button(root, "No Thanks", Theme::Indigo, At::Center(280, 72, 0, ButtonY - 106));
    // The multiplier button reveals "No Thanks" late and hides it once the reward is taken, so it
    // needs the reference too.
    view.rewardsMultiplierButton->noThanksButton = view.noThanksButton;
    ui->continueButton = view.continueButton;
    ui->successPanelPages.push_back(root.Add<CanvasGroup>());

    // Centred at -463 and 270 high, the area begins at -328, which leaves 28 units below "No
    // Thanks", whose lower edge is at -300.
    view.recommendationsArea = kit::Area(root, "RecommendationsArea", At::Center(460, 270, 0, ButtonY - 305));
    // Choosing a recommendation is also a way out of the level, so it locks the other buttons. The
    // capture refers to the component, not to a local of this function.
    BuildRecommendations(*view.recommendationsArea).OnLabelChosen.Add(panel, [&panel] { panel.Lock(); });
    GameModeManager::Instance()->OnDressed.Add(panel, &UILevelFinishPanel::DressForRaid);
    view.confetti = kit::Confetti(root, At::Center(400, 20, 0, 420));
}

}  // namespace qs
