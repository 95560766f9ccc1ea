/*
 * Runs the timed event panel inside a launched game, where the tests above it in rank work on bare
 * rules. Saved keys are put in place first, then the launch reads them, and the tests act through
 * level events or the panel and compare what is saved. Progress gained during a level stays in
 * memory until the level finishes.
 */
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/events/timed/timed_event_label.h"
#include "game/events/timed/timed_events_panel.h"
#include "support/game_test.h"

namespace qs {
namespace {

/// Era 2, where Gear opens the first introduction: breaking wall blocks.
class TimedEvents : public GameTest {
protected:
    // The extra script lines go in before the launch command, so they can set state that is read
    // at start-up. The panel can be used only after this call.
    void Launch(std::string_view extra = "") {
        Play(
            std::string("set IsChapterNew int 0\nset PrestigeOnboardingCompleted int 1\nset CurrentChapterIndex int 2\n"
                        "set PreviousWorldCompleteLevel int 20\nset LevelNo int 22\n") +
            std::string(extra) + "launch");
    }
    static TimedEventsPanel& Panel() { return *TimedEventsPanel::Instance(); }
};

TEST_F(TimedEvents, AGainLeftFromAnEndedEventIsShownOnlyUpToTheProgressAndThenForgotten) {
    game.Set(std::string(TimedEventKeys::Fund),
             std::string(R"({"progressLevel":5,"endDate":"2026-03-13","freeFlags":"0000000000",)"
                         R"("paidFlags":"0000000000","isFundPurchased":false})"));
    game.Set(std::string(TimedEventKeys::LastLevelGain), 50);
    Launch();
    EXPECT_EQ(Panel().GetFundLevel(), 5);
    Play("wait 4\nexpect 5/10\nexpect-key TimedEventLastLevelGainedProgress 0");
}

TEST_F(TimedEvents, ProgressReachesTheRecordOnlyWhenTheLevelEnds) {
    Launch();
    LevelEvents& events = TheEvents<LevelEvents>();
    events.OnBreakaleObstacleBroken.Invoke();
    events.OnCoinsCollectedInLevel.Invoke(40);  // another event's kind
    // One broken block counts one at once, and the coins add nothing. The last-level gain is a
    // separate key that is still absent at this point.
    EXPECT_EQ(Panel().GetFundLevel(), 1);
    Play("expect-no-key TimedEventLastLevelGainedProgress");
    events.OnLevelFinished.Invoke();
    Play("expect-key TimedEventLastLevelGainedProgress 1");
}

TEST_F(TimedEvents, OneClaimTakesEveryReachedCellAndThePaidTrackOnlyOnceActive) {
    game.Set(std::string(TimedEventKeys::Fund),
             std::string(R"({"progressLevel":40,"endDate":"2026-03-13","freeFlags":"0000000000",)"
                         R"("paidFlags":"0000000000","isFundPurchased":false})"));
    Launch();
    const int gems = CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Gems);
    EXPECT_EQ(Panel().GetClaimableRewardCount(), 3);
    Panel().ClaimAllClaimable();
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Gems), gems + 20);
    EXPECT_EQ(Panel().GetClaimableRewardCount(), 0);
    Panel().ActivateFund();
    // Three paid cells are reached, as the saved flags below show, but they hold four rewards
    // between them, and the count goes by rewards.
    EXPECT_EQ(Panel().GetClaimableRewardCount(), 4);
    Panel().ClaimAllClaimable();
    EXPECT_EQ(Panel().GetClaimableRewardCount(), 0);
    Play(
        R"(expect-key TimedEventFundSaveData {"progressLevel":40,"endDate":"2026-03-13","freeFlags":"1110000000","paidFlags":"1110000000","isFundPurchased":true})");
}

}  // namespace
}  // namespace qs
