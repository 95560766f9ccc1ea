#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/equipment/items/inventory_item_box.h"
#include "game/run/pickups/collectable.h"
#include "game/ui/effects/ui_fly_3d_objects.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/rewards/rewards_row.h"
#include "support/game_test.h"
#include "support/ui_test.h"

namespace qs {
namespace {

using RewardsInGame = GameTest;

TEST_F(RewardsInGame, BoxesStandFiveToACentredRowUntilATouch) {
    Play("launch\nuntil Tap to start");
    const auto panel = RewardsPanel::Instance();
    panel->DisplayReward(CurrencyType::Coal, 5);
    panel->DisplayRewards(std::vector(7, std::pair(CurrencyType::Gems, 1500)));
    Play("wait 1\nexpect 1.5K");
    ASSERT_EQ(panel->rewardsContainer->ChildCount(), 7);
    EXPECT_EQ(panel->itemBoxes[0]->AnchoredPosition(), Vec2(-240, 60));
    EXPECT_EQ(panel->itemBoxes[6]->AnchoredPosition(), Vec2(60, -60));
    EXPECT_EQ(panel->panelRectTransform->Size().y, 320);

    Play("tap 0.5 0.9\nwait 0.5\nexpect-no Rewards");
    EXPECT_FALSE(panel->isPanelOpen);
    EXPECT_EQ(GameManager::GetGameState(), GameState::StandBy);
}

TEST_F(RewardsInGame, TheDiamondCardBurstsEvenWithoutItsSprite) {
    Play(
        "set Card_Diamond_Basic_Data string {\"IsActive\":true}\nlaunch\nuntil Tap to start\nallow-error has no "
        "sprite");
    const auto burst = UIFly3DObjects::Instance();
    const auto flying = [] { return Count(Scene::Root().GetAllInChildren<Diamond>()); };
    const int before = flying();
    burst->diamondPrevilageCardSprites.resize(1);
    burst->StartSpawn(12.9f);
    Play("wait 0.4\nexpect +12");
    EXPECT_EQ(flying(), before + 7);
    Play("wait 3");
    EXPECT_EQ(flying(), before);
}

class RewardsRowTest : public UiTest {
protected:
    GameManager& game = NewNode().Add<GameManager>();
    RewardsRow& row = BuildRewardsRow(screen, RewardLabelType::Fund);
};

TEST_F(RewardsRowTest, AReusedRowHidesSpareCellsAndCentresTheRest) {
    const RewardData gems{RewardType::Gem, 10};
    row.SetRewardsData({5, gems, {gems, gems, gems}}, FundType::Prestige);
    row.paidRewardLabels[0]->SetState(RewardState::Claimed);
    row.SetRewardsData({40, gems, {{RewardType::EventTicket, 2}, gems}}, FundType::Mine);

    EXPECT_EQ(row.progressText->GetText(), "40m");
    EXPECT_EQ(row.paidRewardLabels[0]->inventoryItem->currencyType, CurrencyType::GrowthEventTicket);
    EXPECT_EQ(row.paidRewardLabels[0]->rewardState, RewardState::Locked);
    EXPECT_EQ(row.paidRewardLabels[0]->node().LocalPosition().x, -50);
    EXPECT_FALSE(row.paidRewardLabels[2]->node().IsActive());
}

TEST_F(RewardsRowTest, ARewardWithoutAnItemIsLoggedAndSkipped) {
    row.SetRewardsData({1, {static_cast<RewardType>(99), 1}, {{RewardType::Coal, 7}}});
    EXPECT_TRUE(ClaimError("has no item"));
    EXPECT_EQ(row.paidRewardLabels[0]->quantity, 7);
}

TEST_F(RewardsRowTest, TheFreeSectionKeepsItsLeastWidth) {
    row.ResizeRows(150);
    EXPECT_EQ(row.freeSectionTransform->Size().x, 150);
    EXPECT_EQ(row.paidSectionTransform->Size().x, 0);

    row.EnableExclusiveSection(AddRect(screen, {{}, {500, 10}}));
    RunFrames(1);
    EXPECT_EQ(row.freeSectionTransform->Size().x, 200);
    EXPECT_EQ(row.exclusiveSectionTransform->Size().x, 150);
    EXPECT_EQ(row.exclusiveSectionTransform->AnchoredPosition().x, 175);
    EXPECT_EQ(row.lineSection->AnchoredPosition().x, -50);
}

}  // namespace
}  // namespace qs
