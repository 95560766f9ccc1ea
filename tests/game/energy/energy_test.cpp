#include "game/core/core_test.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/energy/energy_charge.h"
#include "game/energy/energy_manager.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"

namespace qs {
namespace {

TEST(EnergyCharge, CreditsThePointsThatFellDue) {
    const DateTime now(2026, 3, 10, 12);
    const auto in = [&](std::optional<int> seconds) { return seconds ? now.AddSeconds(*seconds) : DateTime::Min(); };
    const struct {
        int stored;
        std::optional<int> due;
        float interval;
        int energy;
        std::optional<int> next;
    } cases[] = {
        {3, {}, 1800, 3, 1800}, {3, 100, 1800, 3, 100}, {3, -100, 1800, 4, 1700}, {3, -4000, 1800, 5, {}},
        {9, -100, 1800, 9, {}}, {0, -2, 0, 3, 1},       {0, {}, -900, 0, 1},
    };
    for (const auto& c : cases) {
        const EnergyCharge charge = CatchUp({c.stored, in(c.due)}, now, 5, c.interval);
        EXPECT_EQ(charge.energy, c.energy) << "case " << &c - cases;
        EXPECT_EQ(charge.nextReady, in(c.next)) << "case " << &c - cases;
    }
}

class Energy : public CoreTest {
protected:
    Energy() {
        Config().energySettings = {.defaultEnergy = 5, .maxEnergy = 5, .energyRechargeTime = 1800};
        NewNode().Add<LevelManager>();
        Start<TimeManager>();
    }

    /// Only the set's first pieces, under a table that holds only that set.
    static void Wear(GearSet set, int pieces, std::vector<SetBonusRequirement> requirements = {{2}, {4}}) {
        if (!GearManager::Instance()) NewNode().Add<GearManager>();
        GearManager& gear = *GearManager::Instance();
        Config().setBonuses.Rows() = {{set, std::move(requirements)}};
        gear.UnequipAllGear();
        for (int slot = 0; slot < pieces; ++slot) {
            gear.EquipGear(gear.AddGear({Rarity::Common, static_cast<int>(set) * GearTypeCount + slot}));
        }
    }
};

TEST_F(Energy, ASpendStartsTheChargeAndATickCompletesItOnce) {
    auto& energy = Start<EnergyManager>();
    EXPECT_FALSE(energy.TryConsumeEnergy(6, "test"));
    EXPECT_TRUE(energy.TryConsumeEnergy(2, "test"));
    EXPECT_EQ(energy.GetRemainingRechargeTime(), 1800);

    Clock::Advance(TimeSpan::FromSeconds(1800));
    RunSeconds(2);
    EXPECT_THAT(Reported("currency_transaction"), testing::ElementsAre("Energy -2 3 test", "Energy 1 4 energy_regen"));
    EXPECT_EQ(Start<EnergyManager>().currentEnergy, 4);
}

TEST_F(Energy, APointThatFallsDueWhileARaceIsLeftStaysInTheRace) {
    Prefs::SetInt("ENERGY", 20);
    GameplaySaveScopeStorage::CaptureRaceEventScope(7, 0);
    Game().gameMode = GameMode::Race;
    auto& energy = Start<EnergyManager>();
    energy.TryConsumeEnergy(2, "test");

    Game().SaveGameMode(GameMode::Normal);
    Clock::Advance(TimeSpan::FromSeconds(1800));
    RunSeconds(0.3);
    EXPECT_EQ(Prefs::GetInt("ENERGY"), 20);
    EXPECT_EQ(energy.GetRaceEventEnergy(), 4);
}

TEST_F(Energy, GrantsPassTheCapacityAndEndTheCharge) {
    auto& energy = Start<EnergyManager>();
    energy.TryConsumeEnergy(1, "test");
    energy.AddEnergy(MaxInt, "test");
    EXPECT_EQ(Prefs::GetInt("ENERGY"), MaxInt);
    EXPECT_FALSE(Prefs::HasKey("NEXT_ENERGY_TIME"));

    energy.AddRaceEventEnergy(3, "test");
    EXPECT_EQ(energy.GetRaceEventEnergy(), 8);
    EXPECT_EQ(energy.currentEnergy, MaxInt);
}

TEST_F(Energy, AnUnreadableDueTimeIsNone) {
    Prefs::SetInt("ENERGY", 1);
    Prefs::SetString("NEXT_ENERGY_TIME", "soon");
    EXPECT_EQ(Start<EnergyManager>().GetRemainingRechargeTime(), 1800);
    EXPECT_TRUE(HasWarning("NEXT_ENERGY_TIME"));
}

TEST_F(Energy, ANegativeBalanceIsDamageAndTheLevelCanStillBePaid) {
    Prefs::SetInt("ENERGY", -1);
    GameplaySaveScopeStorage::CaptureRaceEventScope(7, 0);
    GameplaySaveScopeStorage::SetInt("ENERGY", -5, GameplaySaveScope::RaceEvent);
    auto& energy = Start<EnergyManager>();
    EXPECT_EQ(energy.currentEnergy, 5);
    EXPECT_TRUE(energy.TryConsumeEnergy(1, "test"));
    EXPECT_EQ(energy.GetRaceEventEnergy(), 5);
    EXPECT_TRUE(HasWarning("ENERGY"));
}

TEST_F(Energy, TheGodSetBonusLastsOnlyWhileTheSetIsWorn) {
    auto& energy = Start<EnergyManager>();
    energy.TryConsumeEnergy(1, "test");
    int switches = 0;
    TheEvents<EquipmentEvents>().OnGodGearSetEnergyBonusStateChanged.Add(energy, [&] { ++switches; });

    Wear(GearSet::God, 3);
    Wear(GearSet::God, 6, {{2}});
    EXPECT_EQ(switches, 0);

    Wear(GearSet::God, 4);
    EXPECT_EQ(energy.GetCapacity(), 10);
    EXPECT_EQ(energy.GetRemainingRechargeTime(), 900);

    Wear(GearSet::Rogue, 4);
    EXPECT_EQ(energy.GetCapacity(), 5);
    EXPECT_EQ(energy.GetRechargeTime(), 1800);
    EXPECT_EQ(switches, 2);
}

TEST_F(Energy, ARaisedCapacityStartsTheChargeInsteadOfPayingAtOnce) {
    auto& energy = Start<EnergyManager>();
    Wear(GearSet::God, 4);
    RunSeconds(2);
    EXPECT_EQ(energy.currentEnergy, 5);
    EXPECT_GT(energy.GetRemainingRechargeTime(), 890);

    Clock::Advance(TimeSpan::FromSeconds(900));
    RunSeconds(2);
    EXPECT_EQ(energy.currentEnergy, 6);
}

}  // namespace
}  // namespace qs
