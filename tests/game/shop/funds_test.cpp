#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/persistence/dynamic_prefs_registry.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/shop/funds/funds_manager.h"
#include "game/shop/funds/race_fund_manager.h"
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

/// The race that is on at the driver's clock, with its leaderboard tied to it.
class RaceFund : public GameTest {
protected:
    void EnterRaceWindow() { Play("set IsChapterNew int 0\nset LevelNo int 7\nset GameModeIndex int 5\nlaunch"); }
    static RaceFundManager& Entry() { return *RaceFundManager::Instance(); }
};

TEST_F(RaceFund, BetweenRacesTheButtonOnlyWarns) {
    // The race's ninth cycle is over on 15 March, and the tenth begins on the 16th.
    Play("set IsChapterNew int 0\nset GameModeIndex int 5\nclock 388800\nlaunch");
    Entry().OnClickFundPanelButton();
    EXPECT_FALSE(FundsManager::Instance()->IsPanelOpen());
}

TEST_F(RaceFund, ItOpensOnTheRaceFundAndItsCloseButtonLeadsBackOnce) {
    EnterRaceWindow();
    FundsManager& funds = *FundsManager::Instance();
    for (int i = 0; i < 3; ++i) {
        Entry().OnClickFundPanelButton();
        ASSERT_TRUE(funds.IsPanelOpen());
        EXPECT_EQ(funds.CurrentFund()->fundType, FundType::Race);
        if (i < 2) Entry().CloseRaceFundPanel(false);
    }
    funds.closeButton->Click();
    EXPECT_FALSE(funds.IsPanelOpen());
    EXPECT_FALSE(funds.closeButton->onClick.HasListeners());
    // The race keeps its fund apart from the normal profile.
    EXPECT_TRUE(GameplaySaveScopeStorage::HasKey("Race Fund_0SaveData", GameplaySaveScope::RaceEvent));
    EXPECT_FALSE(Prefs::HasKey("Race Fund_0SaveData"));
}

}  // namespace
}  // namespace qs
