/*
 * Checks as plain rules which popups a scene starts with and when the last sprint offer is due.
 */
#include <gtest/gtest.h>

#include "game/shop/popups/scene_start_popups.h"

namespace qs {
namespace {

TEST(SceneStartPopups, TheStarterPackComesFirstAndANewSeasonHidesTheRace) {
    using enum PopupOfferType;
    // Era 4 with three played levels gives the starter pack; era 5, a fourth level or owning the
    // pack each rules it out. In the last case the race could be joined, but the new season takes
    // its place.
    const struct {
        SceneStartFacts facts;
        std::vector<PopupOfferType> popups;
    } cases[] = {
        {{.era = 4, .playedLevels = 3}, {StarterPack}},
        {{.era = 5, .playedLevels = 3}, {}},
        {{.era = 4, .playedLevels = 4}, {}},
        {{.era = 4, .playedLevels = 3, .ownsStarterPack = true}, {}},
        {{.canJoinRace = true}, {RaceJoin}},
        {{.playedLevels = 3, .isSeasonNew = true, .canJoinRace = true}, {StarterPack, SkarvensPassNewSeason}},
    };
    for (const auto& [facts, popups] : cases) EXPECT_EQ(SceneStartPopups(facts), popups);
}

TEST(SceneStartPopups, TheLastSprintIsOfferedOnceOnTheLastDayOfARace) {
    const DateTime now = *DateTime::ParseExact("2026-03-10", "yyyy-MM-dd");
    const auto isDue = [now](int secondsLeft, int lastShownCycle) {
        return IsLastSprintDue({.CycleIndex = 7, .EndLocal = now + TimeSpan::FromSeconds(secondsLeft)}, now,
                               lastShownCycle);
    };
    // A full day of 86,400 seconds is still too early, and one second less is due. In the last
    // check the offer was already shown in cycle 7, the race's own.
    EXPECT_FALSE(isDue(86'400, -1));
    EXPECT_TRUE(isDue(86'399, 6));
    EXPECT_FALSE(isDue(86'399, 7));
}

}  // namespace
}  // namespace qs
