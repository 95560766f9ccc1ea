#include "engine/scene/scene.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/persistence/dynamic_prefs_registry.h"
#include "game/shop/funds/funds_manager.h"
#include "game/shop/tracks/rewards_row.h"
#include "support/game_test.h"

namespace qs {
namespace {

/// Era 2, one prestige made: the first two rows of the Prestige fund are reached.
class Funds : public GameTest {
protected:
    void Launch(std::string_view extra = "") {
        Play(
            std::string("set IsChapterNew int 0\nset PrestigeOnboardingCompleted int 1\nset CurrentChapterIndex int 2\n"
                        "set PreviousWorldCompleteLevel int 20\nset LevelNo int 22\nset PrestigeLevel int 1\n") +
            std::string(extra) + "launch");
    }
    static FundsManager& Manager() { return *FundsManager::Instance(); }
};

TEST_F(Funds, ClaimsTakeTheFreeCellsAndThePaidOnesOnceTakenAndAreKeptForTheCloud) {
    Launch();
    const FundData& prestige = *FindFund(AllFunds(), FundType::Prestige, 0);
    EXPECT_EQ(Manager().GetFundLevel(FundType::Prestige), 2);
    EXPECT_EQ(Manager().GetClaimableRewardCountOfAFundType(FundType::Prestige, false), 2);
    EXPECT_EQ(Manager().GetClaimableRewardCountOfAFundType(FundType::Prestige, true), 4);

    Manager().OpenPanel();
    EXPECT_EQ(Manager().CurrentFund(), &prestige);
    EXPECT_EQ(Manager().GetClaimableRewardCount(), 2);
    const int gems = Balance(CurrencyType::Gems);
    const int scrolls = Balance(CurrencyType::Scroll);
    Manager().ClaimAllClaimable();
    EXPECT_EQ(Balance(CurrencyType::Gems), gems + 20);
    EXPECT_EQ(Balance(CurrencyType::Scroll), scrolls + 40);
    EXPECT_EQ(Manager().GetClaimableRewardCount(), 0);
    EXPECT_EQ(Manager().Rows()[0]->freeRewardLabel->rewardState, RewardState::Claimed);

    Manager().ActivateFund();
    EXPECT_EQ(Manager().GetClaimableRewardCount(), 2);
    Manager().ClaimAllClaimable();
    EXPECT_EQ(Balance(CurrencyType::Gems), gems + 20 + 80);
    EXPECT_EQ(Balance(CurrencyType::HeroToken), 4);
    EXPECT_EQ(Manager().GetClaimableRewardCountOfAFundType(FundType::Prestige, true), 0);
    Play(
        R"(expect-key "Prestige Fund_0SaveData" {"freeFlags":"1100000000","paidFlags":"1100000000","isFundPurchased":true})");
    const auto tracked = DynamicPrefsRegistry::GetStringKeys();
    EXPECT_NE(std::ranges::find(tracked, "Prestige Fund_0SaveData"), tracked.end());
}

TEST_F(Funds, AFundThatIsNotThereShowsNothingAndClaimsNothing) {
    Launch("set PrestigeLevel int 0\n");
    EXPECT_EQ(Manager().GetAllClaimableRewardsCount(), 1);
    Manager().OpenPanel();
    Manager().OpenFund(FundType::Mine, 7);
    EXPECT_EQ(Manager().CurrentFund(), nullptr);
    const int gems = Balance(CurrencyType::Gems);
    Manager().ClaimAllClaimable();
    Manager().ActivateFund();
    EXPECT_EQ(Balance(CurrencyType::Gems), gems);
    Manager().ClosePanel();
    EXPECT_FALSE(Manager().IsPanelOpen());
}

}  // namespace
}  // namespace qs
