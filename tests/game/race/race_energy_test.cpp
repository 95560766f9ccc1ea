/*
 * Tests the race's energy: first the arithmetic of regeneration and the text formats, then
 * spending, refilling and changes of cycle in a running game. The balance lies in the save of the
 * current race cycle, while the state record, which names the last cycle granted a full tank, lies
 * in the race's global storage and so outlasts the cycle. Several tests move the clock between two
 * launches and check what the manager has settled for the time away.
 */
#include <gtest/gtest.h>

#include "engine/base/json_record.h"
#include "engine/storage/prefs.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/race/energy/race_energy_display.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/shops/race_shop_panel_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

using Storage = GameplaySaveScopeStorage;

TEST(RaceEnergyRules, RegenerationCountsTheDueStepWithinItsLimitsAndTheTank) {
    const DateTime now(2026, 1, 5);
    const auto ago = [&](int seconds) { return now.AddSeconds(-seconds).Ticks(); };
    const struct {
        // A limit of 0 means no limit: from 10, the gain is then the 40 that the tank of 50 still
        // holds.
        int current, limit;
        // The moment the next step falls due, in ticks; 0 when no step is pending.
        std::int64_t next;
        int amount, steps;
    } cases[] = {
        {47, 24, ago(5700), 3, 3},  // four steps due, three missing
        {10, 24, ago(108'000), 24, 24},
        {10, 0, ago(108'000), 40, 40},
        {10, 24, ago(-10), 0, 0},   // not yet due
        {10, 24, 0, 0, 0},          // none pending
        {50, 24, ago(5700), 0, 0},  // full
        {49, 24, ago(0), 1, 1},
    };
    for (const auto& c : cases) {
        // One step is due at the stored moment and another for each full 1800 seconds after it:
        // 5700 seconds late gives 1 + 3 = 4. The limit and the room in the tank then cut this
        // down, so 47 of 50 takes 3.
        const auto gain = RaceEnergyHelper::CalculateOfflineRegenAmount(c.current, 50, 1, c.limit, now, c.next, 1800);
        EXPECT_EQ(gain.amount, c.amount) << "case " << &c - cases;
        EXPECT_EQ(gain.steps, c.steps) << "case " << &c - cases;
    }
    // Hours appear once there is at least one: 3725 seconds are 1 h 2 min 5 s. Negative times and
    // balances are shown as zero.
    EXPECT_EQ(RaceEnergyHelper::FormatTime(3725), "01:02:05");
    EXPECT_EQ(RaceEnergyHelper::FormatTime(125), "02:05");
    EXPECT_EQ(RaceEnergyHelper::FormatTime(-4), "00:00");
    EXPECT_EQ(RaceEnergyHelper::FormatEnergyFraction(-1, 50), "0/50");
}

/// The driver's clock stands in the race's ninth cycle, which ends on 14 March.
class RaceEnergy : public GameTest {
protected:
    static RaceEnergyManager& Energy() { return *RaceEnergyManager::Instance(); }
    // Reads the stored count, not the manager's. The fallback of -1 tells a save without a balance
    // from one that holds 0.
    static int Balance() { return Storage::GetInt(RaceEnergyManager::CountKey, -1, GameplaySaveScope::RaceEvent); }
    static RaceEnergyState Record() {
        return ParseJson<RaceEnergyState>(Storage::GetRaceGlobalString(RaceEnergyManager::StateKey));
    }
};

TEST_F(RaceEnergy, ARunningCycleStartsFullAndEachRunPaysAndRestartsTheCountdown) {
    // The race begins with its introduction.
    Play("set GameModeIndex int 5\nset LevelNo int 3\nlaunch\nuntil Tap to continue\nwait 2\ntap 0.5 0.5");
    EXPECT_EQ(Energy().GetCurrentEnergy(), 50);
    EXPECT_EQ(Record().lastFullGrantCycleIndex, 9);
    EXPECT_TRUE(Energy().TryConsumeForRace("race_level_start"));
    EXPECT_EQ(Balance(), 49);
    EXPECT_EQ(Energy().GetRegenRemainingSeconds(), 1800);
    game.Wait(600);
    EXPECT_TRUE(Energy().TryConsumeForRace("race_level_start"));
    // Of the first countdown 1200 seconds were left; the second run sets it back to the full 1800.
    EXPECT_EQ(Energy().GetRegenRemainingSeconds(), 1800);

    // Two runs have left 48 of 50. With false the gain stops at the full tank, so 2 of the 20 fit;
    // with true all 20 go on top and give 70.
    EXPECT_EQ(Energy().AddEnergy(20, "test", false), 2);
    EXPECT_EQ(Energy().AddEnergy(20, "test", true), 20);
    EXPECT_EQ(Balance(), 70);
    EXPECT_EQ(Energy().AddEnergy(0, "test", true), 0);

    CurrencyManager::Instance()->SetRaceEventCurrencyCount(CurrencyType::RaceEnergy, 0);
    EXPECT_FALSE(Energy().CanAffordRace());
    // Without energy for a run, the tap that would start the race opens the shop instead.
    Play("tap Tap to start");
    EXPECT_TRUE(RaceShopPanelManager::Instance()->IsPanelOpen());
}

TEST_F(RaceEnergy, TimeAwayRegeneratesWithinTheLimitAndTheFirstTickPaysTheRest) {
    Play("set GameModeIndex int 5\nset LevelNo int 3\nlaunch");
    // The run takes this to 10 and starts the countdown, so the launch below finds 10 + 24 = 34.
    CurrencyManager::Instance()->SetRaceEventCurrencyCount(CurrencyType::RaceEnergy, 11);
    ASSERT_TRUE(Energy().TryConsumeForRace("race_level_start"));
    // Thirty hours hold 60 steps, the first due after half an hour; 24 are paid at once, the rest by the race's first
    // second.
    Play("quit\nclock 108000\nlaunch");
    EXPECT_EQ(Energy().GetCurrentEnergy(), 34);
    // The limit of 24 holds for the time away, not for the race's own ticking: the 36 steps left
    // over exceed the 16 still missing, so the tank fills up.
    GameManager::Instance()->EnterRace();
    game.WaitForNextScene();
    game.Wait(1.5);
    EXPECT_EQ(Energy().GetCurrentEnergy(), 50);
}

TEST_F(RaceEnergy, ANewCycleRefillsTheTankInItsOwnSaveAndRunsBetweenCyclesAreFree) {
    Play("set GameModeIndex int 5\nset LevelNo int 3\nlaunch");
    CurrencyManager::Instance()->SetRaceEventCurrencyCount(CurrencyType::RaceEnergy, 3);
    // The grant for the running cycle is already recorded, so the check must leave the 3 alone and
    // not refill the tank again.
    Energy().CheckEventCycleReset();
    EXPECT_EQ(Balance(), 3);

    // The cycle ends at 23:59:59 of 14 March; the next begins on the 16th.
    Play("kill\nclock 388800\nlaunch");
    // Between cycles the window is already that of the next cycle, though no event is active. A
    // run is then allowed but costs nothing, so the tank stays at 50.
    EXPECT_EQ(Energy().CurrentWindow().CycleIndex, 10);
    EXPECT_FALSE(Energy().IsRaceEnergyEventActive());
    EXPECT_TRUE(Energy().TryConsumeForRace("race_level_start"));
    EXPECT_EQ(Energy().GetCurrentEnergy(), 50);
    EXPECT_EQ(Record().lastFullGrantCycleIndex, 10);

    // In the new cycle's save, which starts without a balance, the record's goes first.
    Play("kill\nclock 86400\nlaunch");
    EXPECT_TRUE(Energy().IsRaceEnergyEventActive());
    EXPECT_EQ(Balance(), 50);
    // With the cycle running, the same call costs 1 again.
    EXPECT_TRUE(Energy().TryConsumeForRace("race_level_start"));
    EXPECT_EQ(Balance(), 49);
}

}  // namespace
}  // namespace qs
