/*
 * Drives PickaxeRegenClock by hand with fixed times and balances, so no test waits for real
 * seconds. CatchUp pays for time away and OnSecond for play; both move the same stamp, so the
 * lines of a test depend on those before them. The default settings show through the numbers: one
 * pickaxe per 600 seconds, up to 50.
 */
#include "game/mine/pickaxe_regen.h"

#include <gtest/gtest.h>

#include <limits>

namespace qs {
namespace {

constexpr double Now = 1'800'000'000;

TEST(PickaxeRegen, TheCatchUpFillsToTheCapAndKeepsTheStartedInterval) {
    // 1500 seconds hold two whole intervals. The cap leaves room for one pickaxe, yet the stamp
    // moves by both, 1200 seconds, and so keeps the started 300.
    PickaxeRegenClock clock{.stamp = Now - 25 * 60};
    EXPECT_EQ(clock.CatchUp(49, Now), 1);
    EXPECT_EQ(clock.stamp, Now - 5 * 60);

    clock.stamp = Now - 3600 - 10;
    EXPECT_EQ(clock.CatchUp(10, Now), 6);
    EXPECT_EQ(clock.stamp, Now - 10);
    EXPECT_EQ(clock.CatchUp(50, Now + 9999), 0);
    EXPECT_EQ(clock.CatchUp(60, Now + 9999), 0) << "a balance above the cap is kept";

    clock.settings.pickaxeRegenWhileOffline = false;
    clock.stamp = Now - 1800;
    EXPECT_EQ(clock.CatchUp(0, Now), 0);
    EXPECT_EQ(clock.OnSecond(0, Now).add, 3) << "the first tick counts the time away all the same";
    EXPECT_EQ(clock.stamp, Now);
}

TEST(PickaxeRegen, NoIntervalOrAnEndlessAbsenceNeitherDividesByZeroNorOverflows) {
    for (const double interval : {0.0, -5.0}) {
        PickaxeRegenClock clock{.settings = {.pickaxeRegenIntervalSec = interval}, .stamp = 0};
        EXPECT_EQ(clock.CatchUp(0, Now), 0);
        EXPECT_EQ(clock.OnSecond(0, Now).add, 0);
        EXPECT_FALSE(clock.ShowsCountdown(0));
    }
    // 1.8e18 intervals of 1000 pickaxes exceed 64 bits, so the grant has to be bounded to the 50 -
    // 7 = 43 that fit.
    PickaxeRegenClock far{.settings = {.pickaxeRegenAmount = 1000, .pickaxeRegenIntervalSec = 1e-9}, .stamp = 0};
    EXPECT_EQ(far.CatchUp(7, Now), 43);
    EXPECT_EQ(WholeIntervals(1e300, 1), std::numeric_limits<std::int64_t>::max());
}

TEST(PickaxeRegen, TheTickRestartsTheCountAtTheCapAndAfterEachGrant) {
    PickaxeRegenClock clock{.stamp = Now - 5000};
    EXPECT_EQ(clock.OnSecond(50, Now).add, 0);
    EXPECT_EQ(clock.stamp, Now);
    EXPECT_EQ(clock.Remaining(Now + 1), 599);
    EXPECT_TRUE(clock.OnSecond(49, Now + 20).saveStamp);
    EXPECT_FALSE(clock.OnSecond(49, Now + 21).saveStamp);
    const auto tick = clock.OnSecond(49, Now + 1250);
    EXPECT_EQ(tick.add, 1);
    EXPECT_TRUE(tick.saveStamp);
    EXPECT_EQ(clock.stamp, Now + 1250) << "the live refill drops the partial interval";
}

TEST(PickaxeRegen, CountdownsAndStamps) {
    // Part seconds round up: 59.2 becomes 60 and shows as 01:00.
    for (const auto& [seconds, text] :
         {std::pair{600.0, "10:00"}, {59.2, "01:00"}, {3599.5, "1:00:00"}, {3725.0, "1:02:05"}, {0.0, "00:00"}}) {
        EXPECT_EQ(FormatCountdown(seconds), text) << seconds;
    }
    EXPECT_EQ(ParseStamp(StampText(1767225600.25)), 1767225600.25);
    for (const char* bad : {"", "nan", "inf", "12abc", "1e999"}) EXPECT_FALSE(ParseStamp(bad)) << bad;
}

}  // namespace
}  // namespace qs
