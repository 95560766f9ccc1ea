/*
 * Shows rewards in a running game and checks how their boxes are laid out and that a touch closing
 * the panel does nothing else.
 */
#include "engine/ui/button.h"
#include "game/core/game_mode.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

using RewardsInGame = GameTest;

TEST_F(RewardsInGame, BoxesStandFiveToACentredRowUntilATouch) {
    Play("launch\nuntil Tap to start");
    const auto panel = RewardsPanel::Instance();
    panel->DisplayReward(GrantedItem::Of(CurrencyType::Coal, 5));
    panel->DisplayRewards(std::vector(7, GrantedItem::Of(CurrencyType::Gems, 1500)));
    Play("wait 1\nexpect 1.5K");
    // The second call replaces the single reward of the first, so there are 7 boxes and not 8.
    ASSERT_EQ(panel->rewardsContainer->ChildCount(), 7);
    // Boxes step by 120. The full row runs from -240 to 240, and the two left over are centred at
    // -60 and 60.
    EXPECT_EQ(panel->itemBoxes[0]->AnchoredPosition(), Vec2(-240, 60));
    EXPECT_EQ(panel->itemBoxes[6]->AnchoredPosition(), Vec2(60, -60));
    EXPECT_EQ(panel->panelRectTransform->Size().y, 320);

    Play("tap 0.5 0.9\nwait 0.5\nexpect-no Rewards");
    EXPECT_FALSE(panel->isPanelOpen);
    EXPECT_EQ(CurrentGameState(), GameState::StandBy);
}

TEST_F(RewardsInGame, APopupThatOpenedBehindThemTakesNoTapMeantToCloseThem) {
    Play("launch\nuntil Tap to start");
    const auto panel = RewardsPanel::Instance();
    panel->DisplayReward(GrantedItem::Of(CurrencyType::Gems, 300));
    // As the next of a queue opens when the popup that granted them closes.
    const kit::PanelView popup = kit::Popup(UIManager::Instance()->popupPanel, "Offer");
    int takes = 0;
    kit::Named("Take", kit::Button(popup.body, "Take", Theme::Green, At::Center(300, 96))).onClick.Add(popup.root, [&] {
        ++takes;
    });
    popup.Show();
    // The first tap closes the rewards, and the taps on the button right behind it must not count.
    // Only the later, separate tap does.
    Play("wait 1\ntap 0.5 0.9\nmash @Take 0.2");
    EXPECT_FALSE(panel->isPanelOpen);
    EXPECT_EQ(takes, 0);
    Play("tap Take");
    EXPECT_EQ(takes, 1);
}

}  // namespace
}  // namespace qs
