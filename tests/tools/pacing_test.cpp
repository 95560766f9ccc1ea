/*
 * Checks that MissedTargets says nothing about a sound era and gives one exact message for each
 * way of spoiling it. The table pairs a message with a function that spoils a fresh copy of the
 * sound record, so no case affects the next.
 */
#include "playtest/bot/pacing.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace qs::bot {
namespace {

TEST(Pacing, EachMissedTargetIsReportedOnce) {
    const LevelRecord level{.number = 1, .purchases = 1, .seconds = 45};
    const EraRecord sound{.levels = std::vector(5, level), .firstRest = 16 * 60};
    EXPECT_TRUE(MissedTargets({sound}).empty());

    // The 65 seconds are a mean: five levels of 45 make 225, and 100 more make 325. Five levels
    // are sound in era 0 but a miss in era 1.
    const std::pair<std::string, std::function<void(EraRecord&)>> faults[] = {
        {"era 0 took 9 levels", [&](EraRecord& era) { era.levels.resize(9, level); }},
        {"era 1 took 5 levels", [](EraRecord& era) { era.index = 1; }},
        {"era 0 has levels of 65 s", [](EraRecord& era) { era.levels[0].seconds += 100; }},
        {"era 0 has nothing to buy after most levels",
         [](EraRecord& era) { era.levels[0].purchases = era.levels[1].purchases = era.levels[2].purchases = 0; }},
        {"era 0 saturates a number",
         [](EraRecord& era) { era.levels[3].largestNumber = std::numeric_limits<int>::max(); }},
        {"energy runs out after 14 minutes", [](EraRecord& era) { era.firstRest = 14 * 60; }},
    };
    for (const auto& [miss, spoil] : faults) {
        EraRecord era = sound;
        spoil(era);
        EXPECT_EQ(MissedTargets({era}), std::vector{miss});
    }
}

}  // namespace
}  // namespace qs::bot
