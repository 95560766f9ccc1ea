/*
 * Checks a row of a reward track and the mapping from reward types to granted items. Each row test
 * builds one row and feeds it data through SetRewardsData or widths through ResizeRows, then reads
 * the cells back. The same row is filled more than once, as in a scrolling list, so nothing of the
 * earlier data may show through.
 */
#include <set>

#include "engine/base/enum_names.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/game_manager.h"
#include "game/shop/tracks/rewards_row.h"
#include "game/shop/tracks/track_reward_items.h"
#include "support/ui_test.h"

namespace qs {
namespace {

class RewardsRowTest : public UiTest {
protected:
    // Members are built in the order they are declared, so the game manager is there before the
    // row is built.
    GameManager& game = NewNode().Add<GameManager>();
    RewardsRow& row = BuildRewardsRow(screen, RewardLabelType::Fund);
};

TEST_F(RewardsRowTest, AReusedRowHidesSpareCellsAndCentresTheRest) {
    const RewardData gems{RewardType::Gem, 10};
    row.SetRewardsData({5, gems, {gems, gems, gems}}, FundType::Prestige);
    // Leaves a state behind for the reuse to clear: after the next data the cell must be Locked
    // again.
    row.paidRewardLabels[0]->SetState(RewardState::Claimed);
    row.SetRewardsData({40, gems, {{RewardType::EventTicket, 2}, gems}}, FundType::Mine);

    EXPECT_EQ(row.progressText->GetText(), "40m");
    EXPECT_EQ(row.paidRewardLabels[0]->inventoryItem->currencyType, CurrencyType::GrowthEventTicket);
    EXPECT_EQ(row.paidRewardLabels[0]->rewardState, RewardState::Locked);
    // Two cells remain of three. Centred about 0, the first one stands at -50, and the third is
    // hidden.
    EXPECT_EQ(row.paidRewardLabels[0]->node().LocalPosition().x, -50);
    EXPECT_FALSE(row.paidRewardLabels[2]->node().IsActive());
}

TEST_F(RewardsRowTest, ARewardWithoutAnItemIsLoggedAndSkipped) {
    // 99 is no reward type. The free cell is skipped with a logged error, and the paid cell after
    // it must still get its quantity of 7.
    row.SetRewardsData({1, {static_cast<RewardType>(99), 1}, {{RewardType::Coal, 7}}});
    EXPECT_TRUE(ClaimError("has no item"));
    EXPECT_EQ(row.paidRewardLabels[0]->quantity, 7);
}

// Each reward type is its own currency and has a tile; the tickets are the growth event's.
TEST_F(RewardsRowTest, EveryRewardTypeIsACurrencyWithATile) {
    std::set<CurrencyType> currencies;
    for (const RewardType type : EnumValues<RewardType>()) {
        const std::optional<GrantedItem> item = TrackRewardItem({type, 3});
        ASSERT_TRUE(item) << EnumName(type);
        EXPECT_EQ(item->kind, GrantKind::Currency) << EnumName(type);
        EXPECT_EQ(item->amount, 3) << EnumName(type);
        // The insert reports false for a currency already in the set, so two reward types sharing
        // one currency would fail here.
        EXPECT_TRUE(currencies.insert(item->Currency()).second) << EnumName(type);
        EXPECT_NE(CurrencyManager::GetInventoryItemByCurrencyType(item->Currency()), nullptr) << EnumName(type);
    }
    EXPECT_EQ(TrackRewardItem({RewardType::EventTicket, 2}), GrantedItem::Of(CurrencyType::GrowthEventTicket, 2));
    EXPECT_EQ(TrackRewardItem({static_cast<RewardType>(99), 1}), std::nullopt);
}

TEST_F(RewardsRowTest, TheFreeSectionKeepsItsLeastWidth) {
    // 150 is less than the free section's least width of 200, so the free section takes it all and
    // the paid one gets 0, not a negative width.
    row.ResizeRows(150);
    EXPECT_EQ(row.freeSectionTransform->Size().x, 150);
    EXPECT_EQ(row.paidSectionTransform->Size().x, 0);

    row.EnableExclusiveSection(AddRect(screen, {{}, {500, 10}}));
    RunFrames(1);
    // Of the 500, running from -250 to 250, the free section takes its least width of 200 and ends
    // at -50, where the line stands. The exclusive section takes 150 at the right end, so its
    // centre is 250 - 75 = 175.
    EXPECT_EQ(row.freeSectionTransform->Size().x, 200);
    EXPECT_EQ(row.exclusiveSectionTransform->Size().x, 150);
    EXPECT_EQ(row.exclusiveSectionTransform->AnchoredPosition().x, 175);
    EXPECT_EQ(row.lineSection->AnchoredPosition().x, -50);
}

}  // namespace
}  // namespace qs
