/*
 * Places single objects on the road, or whole level templates, and checks what shots and the
 * runner do to them. Objects are hit directly, or the runner is sent off from the start and the
 * test waits for a time, a position or a state. The last test leaves play aside: it goes through
 * the normal levels, checks their layout and builds each one.
 */
#include <set>

#include "engine/base/assets.h"
#include "engine/physics/collider.h"
#include "game/core/flow/level_lists.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/levels/road_object_kinds.h"
#include "game/run/levels/road_tuning.h"
#include "game/run/obstacles/consumable_obstacle.h"
#include "game/run/obstacles/obstacle.h"
#include "game/run/obstacles/treadmill.h"
#include "game/run/pickups/diamond_crystal.h"
#include "game/run/pickups/money_source.h"
#include "game/run/pickups/pickup_pool.h"
#include "road_test.h"

namespace qs {
namespace {

using RoadObjects = RoadTest;

int UpgradeValue(UpgradeType type) { return SaturateToInt(PrestigeManager::Instance()->GetUpgradeValue(type)); }

TEST_F(RoadObjects, AMoneySourcePaysOnlyItsFirstNineDrops) {
    Launch();
    const auto source = Place<MoneySource>({{.kind = "Money", .z = 30}});
    // Makes the source give out more than nine pieces, so that the limit on paid drops is what
    // decides.
    source->MultiplyCreatedDiamond(10);
    const int before = Balance(CurrencyType::Money);
    Shoot(*source, source->initialHealth, 2);
    EXPECT_EQ(Balance(CurrencyType::Money) - before, 9 * CurrencyManager::Instance()->BaseIncome);
    EXPECT_FALSE(source->node().Get<Collider>()->IsEnabled());

    game.Wait(1.5);
    // Unpaid pieces must vanish too; one that is still in the scene is named in the failure.
    for (const auto& piece : Scene::Root().GetAllInChildren<Collectable>())
        ADD_FAILURE() << piece->Describe() << " is still out";
}

TEST_F(RoadObjects, ACrystalDropsAlongItsCurveWhichGrowsWithItsHealth) {
    Launch();
    const auto crystal = Place<DiamondCrystal>({{.kind = "Crystal", .z = 30}});
    const int capacity = UpgradeValue(UpgradeType::DiamondCapacity);
    // Taken before the health is doubled, so the real first threshold is 2 times firstDrop. The
    // shot brings 1.9 and the direct damage makes it 2.05: past the threshold, but nothing falls
    // until a projectile hits, even one of zero damage.
    const float firstDrop = RoadTuning::Get().dropCurve.Evaluate(1.f / capacity) * crystal->health;
    DamagableManager::Instance()->MultiplyAllDamagamlesHealth(2);

    Shoot(*crystal, firstDrop * 1.9f);
    EXPECT_EQ(Balance(CurrencyType::Diamonds), 0);
    crystal->DealDamage(firstDrop * 0.15f);
    EXPECT_EQ(Balance(CurrencyType::Diamonds), 0) << "only projectiles shake drops loose";
    Shoot(*crystal, 0);
    EXPECT_EQ(Balance(CurrencyType::Diamonds), 1);

    Shoot(*crystal, crystal->health);
    // Breaking it brings the total to the full capacity, the diamond already dropped included,
    // plus a bonus of at most 6.
    EXPECT_EQ(Balance(CurrencyType::Diamonds), capacity + std::min(UpgradeValue(UpgradeType::DiamondBreakReward), 6));
}

TEST_F(RoadObjects, ABarricadeThrowsThePlayerBackThreeTimes) {
    Launch();
    Place<Obstacle>({{.kind = "Barricade", .z = 10}});
    RunFrom(0);
    for (int touch = 0; touch < 3; ++touch) {
        game.WaitUntil([] { return Runner().IsBouncingBack(); }, "a bounce");
        game.WaitUntil([] { return !Runner().IsBouncingBack(); }, "the landing");
        EXPECT_LT(Runner().node().Position().z, 4);
    }
    game.Wait(2);
    EXPECT_GT(Runner().node().Position().z, 15);
}

TEST_F(RoadObjects, ABeltSetsTheSpeedOnlyWhileThePlayerIsOnIt) {
    Launch();
    Place<Treadmill>({{.kind = "Belt", .z = 10, .value = 12}});
    RunFrom(0);
    game.Wait(1);
    EXPECT_EQ(Runner().movementSpeed, 12);
    game.Wait(1);
    EXPECT_EQ(Runner().movementSpeed, Runner().initialMovementSpeed);
}

TEST_F(RoadObjects, BeingThrownOffABeltDoesNotKeepItsSpeed) {
    Launch();
    // The barricade stands just before the middle of the belt, so a throw may end the contact
    // without a normal walk off the belt. The speed of 3 must not stay behind.
    Place<Treadmill>({{.kind = "Belt", .z = 15, .value = 3}, {.kind = "Barricade", .z = 13}});
    RunFrom(0);
    game.WaitUntil([] { return Runner().IsBouncingBack(); }, "a bounce");
    game.WaitUntil([] { return !Runner().IsBouncingBack(); }, "the landing");
    EXPECT_EQ(Runner().movementSpeed, Runner().initialMovementSpeed);
}

TEST_F(RoadObjects, AGateIsOutOfTheWaySoonAfterItIsPassed) {
    Launch();
    const auto gate = Place<Damagable>({{.kind = "CoinGate", .z = 10}});
    RunFrom(0);
    game.WaitUntil([] { return Runner().node().Position().z > 10; }, "the gate");
    // Still at full height just after the runner passes 10, and below a quarter of it two units
    // further on.
    EXPECT_EQ(gate->node().Scale().y, 1);
    game.WaitUntil([] { return Runner().node().Position().z > 12; }, "the road behind it");
    EXPECT_LT(gate->node().Scale().y, 0.25f);
}

TEST_F(RoadObjects, ShotsWearACrateDownAndItsMoneyIsPickedUp) {
    Launch();
    const auto crate = Place<ConsumableObstacle>({{.kind = "Crate", .z = 28, .value = 2}});
    crate->mats.clear();  // it needs none
    const int before = Balance(CurrencyType::Money);
    RunFrom(0);
    TroopManager::Instance()->StartAllTroopShooters();
    game.Wait(3);
    // The Ref turns false once the crate is destroyed. Its money is not paid at that moment, but
    // only after the runner has had time to reach it.
    EXPECT_FALSE(crate);
    EXPECT_EQ(Balance(CurrencyType::Money), before);
    game.Wait(2);
    EXPECT_EQ(Balance(CurrencyType::Money), before + CurrencyManager::Instance()->BaseIncome);
}

TEST_F(RoadObjects, MoversWaitForTheirCue) {
    Launch();
    const auto swaying = Place<Obstacle>({{.kind = "Barricade", .z = 90, .x = -3, .sway = 6, .seconds = 2}});
    const auto dodging = Place<Damagable>({{.kind = "CraftGate", .z = 120, .x = -3, .dodge = 6}});
    game.Wait(1);
    EXPECT_EQ(swaying->node().Position().x, -3);

    RunFrom(0);
    // A hit of zero damage is cue enough. The gate dodges once, from -3 to 3, and the second hit
    // does not send it back, while the swaying barricade takes 2 seconds each way.
    Shoot(*dodging, 0);
    game.Wait(2);
    EXPECT_NEAR(swaying->node().Position().x, 3, 0.05f);
    Shoot(*dodging, 0);
    game.Wait(2);
    EXPECT_NEAR(swaying->node().Position().x, -3, 0.05f);
    EXPECT_EQ(dodging->node().Position().x, 3);
}

void ExpectOnTheRoad(const RoadObject& object) {
    const float halfWidth = FindRoadObjectKind(object.kind).width / 2;
    // The object has to fit at both ends of its movement: x = -3 with a sway of 6 means -3 and 3.
    // A sway or dodge of zero just repeats x.
    for (const float x : {object.x, object.x + object.sway, object.x + object.dodge}) {
        EXPECT_LE(std::abs(x) + halfWidth, road::Width / 2);
    }
    EXPECT_LT(object.z + object.retreat, road::FinishLineZ - 10);
}

void ExpectRoomBehind(const RoadObject& area, const LevelTemplate& level) {
    EXPECT_TRUE(
        std::ranges::any_of(level.objects, [&](auto& other) { return other.kind == "CoinGate" && other.z < area.z; }));
    for (const RoadObject& other : level.objects) {
        if (other.kind == "Hint") continue;
        // Strict on both sides, so the area itself, at its own z, does not count as being in the
        // way, nor does an object exactly at the clearance.
        EXPECT_FALSE(other.z > area.z && other.z < area.z + road::SkillAreaClearance) << other.kind;
    }
}

TEST_F(RoadObjects, EveryNormalLevelBuildsAndKeepsTheRulesOfTheRoad) {
    Launch();
    std::set<std::string> kindsUsed;
    for (const std::string& name : LoadAsset<LevelLists>("data/level_lists.json").normal) {
        const LevelTemplate& level = LoadLevelTemplate(name);
        for (const RoadObject& object : level.objects) {
            SCOPED_TRACE(fmt::format("{}: {} at {}", name, object.kind, object.z));
            kindsUsed.insert(object.kind);
            ExpectOnTheRoad(object);
            if (object.kind == "SkillArea") ExpectRoomBehind(object, level);
        }
        Node& placed = PlaceLevel(level);
        game.Step(2);
        // Removed before the next level is built on the same road.
        placed.Destroy();
    }
    // Catches a kind that no normal level uses any more; kinds beyond this list are allowed.
    EXPECT_THAT(kindsUsed,
                testing::IsSupersetOf({"CraftGate", "CoinGate", "FireRateGate", "RangeGate", "Money", "Crystal",
                                       "Barricade", "Spinner", "Crate", "Belt", "Troop", "Totem", "SkillArea"}));
}

}  // namespace
}  // namespace qs
