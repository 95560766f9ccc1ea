/*
 * Tests when a race runs and which of its cycles count as already entered. The schedule test gives
 * CurrentOrNextRaceWindow a config, an anchor and a time, and compares the cycle, its bounds and
 * its key. The manager tests set up a single race, move it through time with RefreshAt, and follow
 * the registry of entered cycles, a string in the race's global storage that pairs a race's id
 * with a cycle.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "game/events/event_clock.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/race/event/race_event_manager.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using Storage = GameplaySaveScopeStorage;

TEST(RaceSchedule, FindsTheRunningCycleOrTheNextAndEndsASecondEarly) {
    const DateTime anchor = RaceEventConfig::DefaultAnchorLocal();
    const struct {
        // Days from the anchor to the first start, days between starts, and days a cycle lasts.
        // {2, 7, 3} runs from 3 to 5 January and again from the 10th. In {0, 1, 3} cycles overlap
        // and the latest start wins; in {0, 0, 0} the zero period and length count as one day, so
        // 1 February is cycle 31.
        TimedEventSchedule schedule;
        DateTime now;
        int cycle;
        // When false, the window is that of the next cycle to come, not of the one just over.
        bool active;
        // The end is 23:59:59 of the last day and no longer belongs to the cycle: at 23:59:58 it
        // is active, a second later the next window is given.
        DateTime start, end;
    } cases[] = {
        {{0, 1, 3}, DateTime(2026, 1, 1), 0, true, DateTime(2026, 1, 1), DateTime(2026, 1, 3, 23, 59, 59)},
        {{0, 1, 3}, DateTime(2026, 1, 5, 12), 4, true, DateTime(2026, 1, 5), DateTime(2026, 1, 7, 23, 59, 59)},
        {{2, 7, 3}, DateTime(2026, 1, 2), 0, false, DateTime(2026, 1, 3), DateTime(2026, 1, 5, 23, 59, 59)},
        {{2, 7, 3}, DateTime(2026, 1, 5, 23, 59, 58), 0, true, DateTime(2026, 1, 3), DateTime(2026, 1, 5, 23, 59, 59)},
        {{2, 7, 3},
         DateTime(2026, 1, 5, 23, 59, 59),
         1,
         false,
         DateTime(2026, 1, 10),
         DateTime(2026, 1, 12, 23, 59, 59)},
        {{2, 7, 3}, DateTime(2026, 1, 7), 1, false, DateTime(2026, 1, 10), DateTime(2026, 1, 12, 23, 59, 59)},
        {{0, 1, 3}, DateTime(2025, 12, 30), 0, false, DateTime(2026, 1, 1), DateTime(2026, 1, 3, 23, 59, 59)},
        {{0, 0, 0}, DateTime(2026, 2, 1, 8), 31, true, DateTime(2026, 2, 1), DateTime(2026, 2, 1, 23, 59, 59)},
    };
    for (const auto& c : cases) {
        const RaceEventConfig race{.Schedule = c.schedule, .StableId = 42};
        bool active = false;
        const RaceEventWindow window = CurrentOrNextRaceWindow(race, anchor, c.now, active);
        const std::string name = "case " + std::to_string(&c - cases);
        EXPECT_EQ(window.CycleIndex, c.cycle) << name;
        EXPECT_EQ(active, c.active) << name;
        EXPECT_EQ(window.StartLocal, c.start) << name;
        EXPECT_EQ(window.EndLocal, c.end) << name;
        // The race's id fills the upper 32 bits and the cycle the lower 32, so id 42 in cycle 4
        // gives 0x0000002A00000004.
        EXPECT_EQ(window.InstanceKey(), std::uint64_t{42} << 32 | static_cast<std::uint32_t>(c.cycle)) << name;
    }
    // Three days are 259,200 seconds, and the early end takes one off.
    EXPECT_EQ(GetSecondsUntil(DateTime(2026, 1, 3, 23, 59, 59), DateTime(2026, 1, 1)), 259'199);
    EXPECT_EQ(RaceEventWindow{}.InstanceKey(), 0u);
}

class RaceEvents : public EngineTest {
protected:
    // The manager is given a pointer to the fixture's own race, the only one it knows, so index 0
    // has a window and index 1 has none.
    RaceEventManager& Manager() {
        auto& races = NewNode().Add<RaceEventManager>();
        races.configs = {&race_};
        return races;
    }

    RaceEventConfig race_{.Schedule = {0, 7, 3}, .StableId = 42};
};

TEST_F(RaceEvents, ACycleIsEnteredOnceAndTheRegistryKeepsWhatItCanRead) {
    // The id is hexadecimal, 2A being 42, and is read in either case. The second part does not
    // parse and is skipped without spoiling the first.
    Storage::SetRaceGlobalString(RaceEventManager::SeenKey, "0000002A|3;zz");
    RaceEventManager& races = Manager();
    races.RefreshAt(DateTime(2026, 1, 2));
    const RaceEventWindow window = races.GetActiveWindow(0);
    ASSERT_TRUE(window.IsValid());
    EXPECT_EQ(window.CycleIndex, 0);
    EXPECT_FALSE(races.GetActiveWindow(1).IsValid());

    EXPECT_FALSE(races.IsFirstEntryInInstance({window.Config, 3}));
    EXPECT_TRUE(races.IsFirstEntryInInstance(window));
    // An empty window counts as a first entry, so this answer alone does not prove that a race is
    // on.
    EXPECT_TRUE(races.IsFirstEntryInInstance({}));
    races.MarkEntered(window);
    EXPECT_FALSE(races.IsFirstEntryInInstance(window));
    EXPECT_TRUE(races.IsFirstEntryInInstance({window.Config, 1}));
    // Marking cycle 0 replaces the race's entry for cycle 3. The unreadable part is gone, and the
    // id is written back in lower case.
    EXPECT_EQ(Storage::GetRaceGlobalString(RaceEventManager::SeenKey), "0000002a|0");

    // Between cycles nothing is active.
    races.RefreshAt(DateTime(2026, 1, 5));
    // Cycle 0 ended on 3 January and cycle 1 starts on the 8th.
    EXPECT_EQ(races.ActiveEventCount(), 0);
}

TEST_F(RaceEvents, AStoredCycleBeyondTheRangeOfAnIntIsMalformed) {
    Storage::SetRaceGlobalString(RaceEventManager::SeenKey, "0000002a|99999999999");
    RaceEventManager& races = Manager();
    EXPECT_TRUE(races.IsFirstEntryInInstance({RaceEventConfigId(42), -1'215'752'193}));
    // This is the largest int. Had the oversized number been cut to fit, this cycle would count as
    // entered.
    EXPECT_TRUE(races.IsFirstEntryInInstance({RaceEventConfigId(42), 2'147'483'647}));

    // One race holds one entry; a second is dropped.
    races.MarkEntered({RaceEventConfigId(42), 1});
    races.MarkEntered({RaceEventConfigId(43), 1});
    EXPECT_TRUE(races.IsFirstEntryInInstance({RaceEventConfigId(43), 1}));
}

}  // namespace
}  // namespace qs
