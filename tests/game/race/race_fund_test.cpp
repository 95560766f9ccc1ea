#include "engine/storage/prefs.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/race/entry/race_fund_manager.h"
#include "game/shop/funds/funds_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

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
