/*
 * Checks the crowd: its formation, its strength, how troops join, merge and die, and the gear of
 * its leader. Most tests change the crowd through its manager, let the troops land or merge, and
 * read activeUnits and the shooters' properties. StartLevel is the moment at which bonuses reach
 * the shooters and firing begins, so bonuses are set before it. What kind of leader there is
 * depends on the chapter at launch, so the gear test launches twice.
 */
#include <gmock/gmock.h>

#include "crowd_fixture.h"
#include "engine/base/assets.h"
#include "engine/render/animator.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/rarity.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/run/combat/shooter.h"
#include "game/run/troops/customizable_troop.h"
#include "game/run/troops/gear_looks.h"
#include "game/run/troops/troop_builder.h"

namespace qs {
namespace {

// The rings are centred one unit ahead of the leader, with radii of 0.8, 1.6 and 2.4. They begin
// at the indices 1, 7 and 19, on the left side.
TEST(FormationTest, RingsOfSixTwelveAndEighteenLieAheadOfTheLeader) {
    const std::map<int, Vec3> places{{0, {0, 0, 0}},     {1, {-0.8f, 0, 1}},        {3, {0.4f, 0, 0.307f}},
                                     {7, {-1.6f, 0, 1}}, {8, {-1.386f, 0, 0.201f}}, {19, {-2.4f, 0, 1}}};
    for (const auto& [index, place] : places) {
        EXPECT_LT(glm::distance(TroopManager::GetTroopLocalPosition(index), place), 0.003f) << index;
    }
}

using TroopsTest = CrowdFixture;

TEST_F(TroopsTest, GatesRaiseFireRateAndRangeUpToALimitAndNeverBelowTheBase) {
    LaunchOnEmptyRoad();
    Crowd().fireRateMultiplier = 1.5f;
    Crowd().gearFireRateBonus = 0.5f;
    struct Case {
        float points, fireRate, range;
    };
    // The rows run on one crowd without a reset, so each starts from what the one before left.
    // Losing points keeps the rate at 2 and the range at 35, and a million points stop at 5 and
    // 52.5.
    for (const auto& [points, fireRate, range] : {Case{-20, 2, 35}, {21, 2.2f, 36}, {1e6f, 5, 52.5f}}) {
        Crowd().AddFireRate(points);
        Crowd().AddRange(points);
        EXPECT_FLOAT_EQ(Crowd().shooterProperties.fireRate, fireRate);
        EXPECT_FLOAT_EQ(Crowd().shooterProperties.range, range);
    }
}

TEST_F(TroopsTest, SourcesAddTheirChancesOnceAtTheStartButNoDamage) {
    LaunchOnEmptyRoad();
    const ShooterProperties before = Crowd().shooterProperties;
    Crowd().gearShooterProperties = {.damage = 50, .fireRate = 3, .burnChance = 0.25f};
    Crowd().petShooterProperties = {.range = 9, .burnChance = 0.5f, .multiShotCount = 1};
    Game().StartLevel();
    const ShooterProperties& used = Crowd().activeUnits.back()->shooter->Properties();
    // Gear and pet add 0.25 and 0.5 to the chance, once. These fractions are exact in binary, so
    // the sums can be compared without a tolerance.
    EXPECT_EQ(used.burnChance, before.burnChance + 0.75f);
    EXPECT_EQ(used.multiShotCount, before.multiShotCount + 1);
    // The 50 damage, the fire rate of 3 and the range of 9 must not arrive; the vector merely
    // compares three values at once.
    EXPECT_EQ(Vec3(used.damage, used.fireRate, used.range), Vec3(before.damage, before.fireRate, before.range));
}

TEST_F(TroopsTest, TheCrowdShrinksFromItsEndAndAnEmptyOneCombinesToNothing) {
    LaunchOnEmptyRoad();
    const Ref<Troop> leader = Crowd().activeUnits.front();
    SetCrowdSize(1);
    EXPECT_THAT(Crowd().activeUnits, testing::ElementsAre(leader));
    SetCrowdSize(0);
    // With no troop there is no leader to strengthen, so this must leave the multiplier at 1.
    Crowd().CombineIntoOneTroop();
    EXPECT_FALSE(Shooter::Instance());
    EXPECT_EQ(Stack().damageMultiplier, 1);
}

TEST_F(TroopsTest, AFreeTroopJoinsOnceAndShootsWhenItHasLanded) {
    LaunchOnEmptyRoad();
    SetCrowdSize(1);
    Game().StartLevel();
    BuildFreeTroop(Scene::Root().AddChild("Free", {0, 0, 2}));
    game.Step(2);
    // The recruit counts as a member before it has landed.
    ASSERT_EQ(Count(Crowd().activeUnits), 2);
    Troop& recruit = *Crowd().activeUnits.back();
    EXPECT_FALSE(recruit.shooter->IsShooting());
    game.Wait(1);
    EXPECT_TRUE(recruit.shooter->IsShooting());
    // A recruit that has joined must not be picked up a second time while it stands in the crowd.
    EXPECT_EQ(Count(Crowd().activeUnits), 2);
    EXPECT_LT(glm::distance(recruit.node().LocalPosition(), TroopManager::GetTroopLocalPosition(1)), 0.01f);
}

TEST_F(TroopsTest, ATroopThatLandsWhileTheCrowdHoldsItsFireWaitsForTheOthers) {
    LaunchOnEmptyRoad();
    Game().StartLevel();
    Crowd().AddTroops(1);
    // The new troop is still in the air here. Landing would normally start its shooter, but it
    // must respect the order to hold fire.
    Crowd().StopAllTroopShooters();
    game.Wait(1);
    const Shooter& shooter = *Crowd().activeUnits.back()->shooter;
    EXPECT_FALSE(shooter.IsShooting());
    Crowd().StartAllTroopShooters();
    EXPECT_TRUE(shooter.IsShooting());
}

TEST_F(TroopsTest, CombiningHandsTheCrowdsStrengthToTheLeader) {
    LaunchOnEmptyRoad();
    SetCrowdSize(10);
    // The troops need to have landed before they merge, and the merge itself takes time as well.
    game.Wait(1);
    Crowd().CombineIntoOneTroop();
    game.Wait(1);
    EXPECT_EQ(Count(Crowd().node().GetAllInChildren<Troop>()), 1);
    // Ten troops leave one, three times as tall, with a damage multiplier of 3.7 and a fire rate
    // of 7.3.
    EXPECT_FLOAT_EQ(Stack().damageMultiplier, 3.7f);
    EXPECT_FLOAT_EQ(Crowd().shooterProperties.fireRate, 7.3f);
    EXPECT_FLOAT_EQ(Crowd().activeUnits.front()->node().Scale().y, 3);
}

TEST_F(TroopsTest, NobodyShootsOrIsLeftAfterTheCrashNotEvenATroopInMidAir) {
    LaunchOnEmptyRoad();
    Game().StartLevel();
    Crowd().AddTroops(8);
    Dummy& dummy = AddDummy(0, 6);
    // At 20 shots a second, a shooter that missed the crash would surely hit the dummy during the
    // wait.
    Crowd().shooterProperties.fireRate = 20;
    TheEvents<LevelEvents>().OnCrashedIntoLevelEndObstacle.Invoke();
    game.Wait(2);
    EXPECT_THAT(dummy.shots, testing::IsEmpty());
    EXPECT_THAT(Crowd().activeUnits, testing::IsEmpty());
    EXPECT_EQ(Crowd().node().ChildCount(), 0);
}

TEST_F(TroopsTest, TheLeaderWearsGearRidesAndFiresTheGearWeaponOnceGearIsUnlocked) {
    LaunchOnEmptyRoad();
    EXPECT_FALSE(Crowd().activeUnits.front().As<CustomizableTroop>());
    const int gearEra = Config().FindFeatureUnlock(FeatureType::Gear)->unlockedEraIndex;
    game.Quit();
    // The leader is chosen at launch, so the era has to be set while the game is closed.
    game.Set(ChapterManager::ChapterKey, gearEra);
    LaunchOnEmptyRoad();
    CustomizableTroop& leader = *Crowd().activeUnits.front().As<CustomizableTroop>();
    EXPECT_FALSE(leader.isMounted);

    GearManager& gear = *GearManager::Instance();
    gear.EquipGear(gear.AddGear({Rarity::Base, 4}));  // boots, one on each leg
    gear.EquipGear(gear.AddGear({Rarity::Epic, 5}));  // a weapon
    MountSaveLoad::Instance()->SetMounted(0);
    // The boots count twice, once for each leg, and the weapon once.
    EXPECT_EQ(Count(leader.WornGear()), 3);
    EXPECT_EQ(leader.Rig().animator->GetLayerWeight(Troop::RidingLayer), 1);

    SetCrowdSize(1);
    // Critical hits would blur the exact damage compared below.
    Crowd().shooterProperties.critChance = 0;
    Crowd().SetDamage(false);
    Dummy& dummy = AddDummy(0, 6);
    Game().StartLevel();
    game.Wait(1.3);
    const float unit = Crowd().shooterProperties.damage;
    // One shot is the troop's own and one, worth six times as much, comes from the gear weapon.
    // Either may land first.
    EXPECT_THAT(dummy.shots, testing::UnorderedElementsAre(unit, 6 * unit));

    leader.KillUnit();
    game.Wait(3);
    // Neither of the leader's shooters may go on after its death.
    EXPECT_THAT(dummy.shots, testing::SizeIs(2));
}

TEST_F(TroopsTest, EveryPieceOfGearFitsTheBodyAndEverySetHasAShot) {
    LaunchOnEmptyRoad();
    CustomizableTroop& troop = BuildLeadTroop(Scene::Root());
    const auto& looks = LoadAsset<GearLooks>("data/gear_looks.json");
    GearManager& gear = *GearManager::Instance();
    for (int id = 0; id < Count(looks.gears); ++id) {
        // Without this, a piece equipped earlier could hide that the new one is not worn.
        gear.UnequipAllGear();
        gear.EquipGear(gear.AddGear({Rarity::Base, id}));
        troop.SetGear();
        // A piece without joints is tried with a shot as well, so that its projectile gets used.
        if (looks.gears[id].joints.empty()) troop.gearShooter->Shoot();
        EXPECT_FALSE(troop.WornGear().empty()) << id;
    }

    // A piece without a look is left off.
    gear.UnequipAllGear();
    // The count is the first id past the end of the looks.
    gear.EquipGear(gear.AddGear({Rarity::Base, Count(looks.gears)}));
    troop.SetGear();
    EXPECT_TRUE(troop.WornGear().empty());
}

}  // namespace
}  // namespace qs
