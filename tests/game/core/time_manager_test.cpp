/*
 * Drives the time manager by setting the device's clock and letting seconds run, then checks its
 * events, the saved play time, the countdowns and the slow motion. Clock, zone and saved values
 * are set up before the calls that depend on them. Several answers are static and are asked for
 * without a manager.
 */
#include "game/core/time/time_manager.h"
#include "engine/base/time.h"
#include "game/core/core_test.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"

namespace qs {
namespace {

using GameClock = CoreTest;

TEST_F(GameClock, BeatsEachSecondUntilTheLevelStartsAndNoticesTheServersMidnight) {
    Clock::Set(DateTime(2026, 3, 10, 22, 59, 55));
    Config().serverTimeSecondsOffset = 3600;
    auto& clock = Start<TimeManager>();
    int ticks = 0;
    int days = 0;
    TheEvents<AppEvents>().OnSecondsTick.Add(clock, [&] { ++ticks; });
    TheEvents<AppEvents>().OnDayChanged.Add(clock, [&] { ++days; });

    RunSeconds(3.5);
    // The server's clock began at 23:59:55. Beats fall at 0, 1, 2 and 3 s, making four, and the
    // first day already counts as a change; midnight after 5 s is the second.
    EXPECT_EQ(std::pair(ticks, days), std::pair(4, 1));
    RunSeconds(100);
    EXPECT_EQ(std::pair(ticks, days), std::pair(104, 2));
    TheEvents<LevelEvents>().OnLevelStarted.Invoke(0);
    RunSeconds(3);
    EXPECT_EQ(ticks, 104);

    Game().Destroy();
    EXPECT_EQ(TimeManager::GetCurrentServerUnixSeconds(), Clock::UtcNow().UnixSeconds() + 3600);
}

TEST_F(GameClock, CountsEachSecondOfALaunchOnce) {
    Prefs::SetFloat("PreviousPlayTime", 100);
    Start<TimeManager>();
    RunSeconds(10);
    engine().SetPaused(true);
    engine().SetPaused(false);
    EXPECT_NEAR(Prefs::GetFloat("PreviousPlayTime"), 110, 0.1);

    // A second manager in the same launch adds its 5 s to 110; counting the launch from its start
    // again would give 125.
    const auto& nextScene = Start<TimeManager>();
    RunSeconds(5);
    EXPECT_NEAR(nextScene.GetTotalPlayTime(), 115, 0.1);
}

TEST_F(GameClock, CountdownsAndTheInstallDateFollowTheDevicesZone) {
    Clock::SetZone(TimeSpan::FromHours(2));
    EXPECT_EQ(TimeManager::GetRemainingSeconsToLocalMidnight(), 10 * 3600);
    // It is 14:00 on 10 March, and the month ends at 23:59:59 on the 31st, hence the second less.
    EXPECT_EQ(TimeManager::GetRemainingSeconsToEndOfTheMonth(), 21 * 86400 + 10 * 3600 - 1);

    // An unreadable date is replaced by the present, so the count starts again at 0.
    Prefs::SetString("FirstInstallDate", "last week");
    EXPECT_EQ(TimeManager::GetDaysSinceInstall(), 0);
    EXPECT_TRUE(HasWarning("FirstInstallDate"));
    EXPECT_EQ(Prefs::GetString("FirstInstallDate"), "2026-03-10T14:00:00.0000000+02:00");
    Clock::Advance(TimeSpan::FromHours(71));
    EXPECT_EQ(TimeManager::GetDaysSinceInstall(), 2);
}

TEST_F(GameClock, SlowMotionHasACooldownAndEndsWithTheScene) {
    auto& clock = Start<TimeManager>();
    // About 10 s after the first dip the cooldown still refuses, after about 20 s it no longer
    // does.
    for (const bool dips : {true, false, true}) {
        clock.EnterSlowMo();
        RunFrames(5);
        EXPECT_EQ(Time::Scale() < 0.5f, dips);
        RunSeconds(10);
        EXPECT_EQ(Time::Scale(), 1);
    }

    RunSeconds(10);
    clock.EnterSlowMo();
    RunFrames(5);
    clock.node().Destroy();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace qs
