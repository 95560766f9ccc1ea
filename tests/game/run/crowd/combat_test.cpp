/*
 * Checks how shots are fired, fly, hit and return to their pool, and what damage, fire, ice,
 * electricity and fields do to targets. The fixture clears the road, so the tests place their own
 * dummies, which log the damage they take. A test either lets a shooter fire and waits for the
 * flight, or hands a bare projectile to a target as the source of an effect. Hits from a
 * projectile land in a dummy's shots list and hits without one in plainDamage, so the lists also
 * tell which path the damage took. Waits are chosen to fall between two ticks or shots, so
 * changing an interval in the game means working them out again.
 */
#include <gmock/gmock.h>

#include "crowd_fixture.h"
#include "engine/render/model_data.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_manager.h"
#include "game/run/combat/area_effect_manager.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/combat/health_bar.h"
#include "game/run/combat/shooter.h"
#include "game/run/combat/shot_pool.h"
#include "game/run/combat/shot_thinner.h"
#include "game/run/combat/target_selector.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class CombatTest : public CrowdFixture {
protected:
    void SetUp() override { LaunchOnEmptyRoad(); }

    /// A shooter at the origin that deals 8 a hit, with the given chances.
    static Shooter& AddShooter(ShooterProperties chances = {}) {
        auto& shooter = Scene::Root().AddChild("Shooter", Axis::Up).Add<Shooter>();
        // The tests pass a chance of 2 where an effect has to happen, so that no roll can miss it.
        shooter.shooterProperties = chances + ShooterProperties{.damage = 8, .fireRate = 1, .range = 35};
        // The look decides which pool the shots come from; shooters with the same look share one.
        shooter.ChangeProjectile({"gear/shot_orb"});
        return shooter;
    }

    // This projectile is not fired. It only carries the damage from which burning, ice and direct
    // hits are worked out.
    static Projectile& AddSource(float damage) {
        auto& projectile = Scene::Root().AddChild("Source").Add<Projectile>();
        projectile.damage = damage;
        return projectile;
    }

    // Shots resting in a pool are inactive and are not counted here; a search that should find
    // them needs Include::Inactive.
    static int ShotsInFlight() { return Count(Scene::Root().GetAllInChildren<Projectile>()); }
};

TEST(DamageNumberTest, MarksCriticalAndPetHits) {
    const auto plain = DescribeHit(12.3f, {});
    EXPECT_EQ(plain.text, "12");
    EXPECT_TRUE(plain.rolls);
    // A large number is shortened, 1234 to 1.2K, and a marked hit shows its number at once instead
    // of rolling up to it.
    const auto petCrit = DescribeHit(1234, {.isCrit = true, .projectileType = ProjectileType::Pet});
    EXPECT_EQ(petCrit.text, "<sprite=15> 1.2K<sprite=31>");
    EXPECT_FLOAT_EQ(petCrit.size, 3.2f);
    EXPECT_FALSE(petCrit.rolls);
}

TEST_F(CombatTest, AStormOfShotsIsThinnedToTheEyeOnly) {
    Dummy& target = AddDummy(0, 30);
    Shooter& shooter = AddShooter();
    const auto shownOfVolley = [&](int shots) {
        // The whole volley is fired within one frame, so the shots compete for the same places
        // among the shown ones.
        for (int i = 0; i < shots; ++i) shooter.Shoot();
        // A thinned shot still flies and hits but has its trail switched off, so the active trails
        // give the number shown.
        const int shown = static_cast<int>(
            std::ranges::count_if(Scene::Root().GetAllInChildren<Trail>(), &Trail::IsActiveAndEnabled));
        // The volley has to land before the next one, or its shots would still hold their places.
        game.Wait(2);
        return shown;
    };
    constexpr int Stream = ShotThinner::MostShown;
    EXPECT_EQ(shownOfVolley(4 * Stream), Stream);
    EXPECT_THAT(target.shots, SizeIs(4 * Stream));
    // A second volley of just the limit is shown in full, which proves that the first one gave its
    // places back.
    EXPECT_EQ(shownOfVolley(Stream), Stream);
}

TEST_F(CombatTest, TheLoopFiresOnceAnIntervalHoweverOftenItIsStarted) {
    Dummy& target = AddDummy(0, 5);
    Shooter& shooter = AddShooter();
    shooter.StartShooting();
    // A second start must not add a second loop, which would double the hits counted below.
    shooter.StartShooting();
    game.Wait(0.5);
    shooter.shooterProperties.fireRate = 4;
    game.Wait(0.45);
    // At 0.95 seconds nothing has been fired: the interval that began at rate 1 runs to its end,
    // although the rate is now 4.
    EXPECT_THAT(target.shots, IsEmpty());
    game.Wait(0.5);
    // By 1.45 seconds there are two hits, from shots at about 1 and 1.25 seconds. The next is not
    // due before 1.5.
    EXPECT_THAT(target.shots, ElementsAre(8, 8));
    shooter.StopShooting();
    game.Wait(1);
    EXPECT_THAT(target.shots, SizeIs(2));
}

TEST_F(CombatTest, AVolleyHasAsManyShotsAsWereRolledAndAllReturnToThePool) {
    struct Case {
        ShooterProperties chances;
        int shots;
    };
    // A double shot doubles the volley and a multi shot multiplies it by its count: 2 times 3
    // makes 6, and a count of 0 leaves no shot at all.
    for (const auto& [chances, shots] : {Case{{}, 1},
                                         {{.doubleShotChance = 2}, 2},
                                         {{.doubleShotChance = 2, .multiShotChance = 2, .multiShotCount = 3}, 6},
                                         {{.doubleShotChance = 2, .multiShotChance = 2, .multiShotCount = 0}, 0}}) {
        AddShooter(chances).Shoot();
        // After 0.3 seconds the whole volley is in the air and no shot has reached the end of its
        // range; one second later all are back.
        game.Wait(0.3);
        EXPECT_EQ(ShotsInFlight(), shots);
        game.Wait(1);
        EXPECT_EQ(ShotsInFlight(), 0);
    }
}

// Once the level ends, the shots in the air shrink away, and then the pool that both shooters share lets them all go
// over the next frames, so that the level change has none to destroy.
TEST_F(CombatTest, ShootersOfOneLookShareShotsThatGoOnceTheLevelEnds) {
    AddDummy(0, 30);
    const auto pools = [] { return Count(Scene::Root().GetAllInChildren<ShotPool>()); };
    // The crowd brings pools of its own, so the new ones are counted from here.
    const int crowdsPools = pools();
    Shooter& first = AddShooter();
    Shooter& second = AddShooter();
    EXPECT_EQ(pools(), crowdsPools + 1);
    game.Step();
    Game().StartLevel();
    for (int i = 0; i < 150; ++i) {
        first.Shoot();
        second.Shoot();
    }
    EXPECT_EQ(ShotsInFlight(), 300);
    Game().FailLevel(0);
    game.Step();
    // Failing the level does not remove the shots at once; they are still there one frame later,
    // while they shrink.
    EXPECT_EQ(ShotsInFlight(), 300);
    game.Wait(1);
    // Inactive shots are counted too, so this fails if the pool merely put them to rest instead of
    // destroying them.
    EXPECT_EQ(Count(Scene::Root().GetAllInChildren<Projectile>(Include::Inactive)), 0);
}

TEST_F(CombatTest, APiercingShotPassesThreeTargetsWithinItsRange) {
    std::vector<Dummy*> row;
    for (const float z : {5, 10, 15, 20, 25}) row.push_back(&AddDummy(0, z));
    Shooter& shooter = AddShooter({.piercingChance = 2});
    shooter.Shoot();
    game.Wait(1);
    shooter.shooterProperties.range = 12;
    shooter.Shoot();
    game.Wait(1);
    std::vector<int> hits;
    for (const Dummy* dummy : row) hits.push_back(Count(dummy->shots));
    // The first shot passes the targets at 5, 10 and 15 and ends in the one at 20. With a range of
    // 12 the second reaches just those at 5 and 10.
    EXPECT_THAT(hits, ElementsAre(2, 2, 1, 1, 0));
}

TEST_F(CombatTest, AShotBouncesThreeTimesAndPiercesStraightWhenReused) {
    Dummy& first = AddDummy(0, 10);
    Dummy& beside = AddDummy(4, 12);
    Dummy& behind = AddDummy(0, 30);
    Shooter& shooter = AddShooter({.ricothetChange = 2});
    shooter.Shoot();
    game.Wait(2);
    // One shot gives four hits, as it goes from first to beside, back to first and to beside
    // again.
    EXPECT_THAT(first.shots, SizeIs(2));
    EXPECT_THAT(beside.shots, SizeIs(2));

    // The second shot comes from the pool, so any bounces left over from its first flight would
    // show here.
    shooter.shooterProperties.piercingChance = 2;
    shooter.Shoot();
    game.Wait(2);
    EXPECT_THAT(behind.shots, SizeIs(1));
    EXPECT_THAT(beside.shots, SizeIs(2)) << "with nothing left to pierce it ends, and does not bounce";
}

TEST_F(CombatTest, AShotThatFindsItsTargetDestroyedFliesOn) {
    Dummy& weak = AddDummy(0, 10, 5);
    Dummy& next = AddDummy(0, 20);
    // Both shots are aimed at the weak target. The first destroys it, so the second must pass and
    // hit the one behind.
    AddShooter({.doubleShotChance = 2}).Shoot();
    game.Wait(1);
    EXPECT_EQ(weak.finishes, 1);
    EXPECT_THAT(weak.shots, SizeIs(1));
    EXPECT_THAT(next.shots, ElementsAre(8));
}

TEST_F(CombatTest, SplashUsesPlainDamageAndReachesTheTargetItself) {
    Dummy& target = AddDummy(0, 10);
    Dummy& near = AddDummy(5, 10);
    Dummy& far = AddDummy(9, 10);
    AddShooter({.explosiveChange = 2, .electricChange = 2, .critChance = 2, .critDamageMultiplier = 3}).Shoot();
    // Stopping at the hit itself keeps later ticks of the fire out of the lists.
    game.WaitUntil([&] { return !target.shots.empty(); }, "the hit");
    // The critical hit gives 8 times 3, so 24. The splashes of 2 and 4 are a quarter and a half of
    // the plain 8; taken from 24 they would be 6 and 12.
    EXPECT_THAT(target.shots, ElementsAre(24, 2, 4));
    EXPECT_THAT(near.shots, ElementsAre(2, 4));
    EXPECT_TRUE(near.IsBurning());
    // The splash reaches a neighbour 5 units away but not one 9 units away.
    EXPECT_THAT(far.shots, IsEmpty());
}

TEST_F(CombatTest, HealthStaysWithinItsBoundsAndRunsOutOnce) {
    Dummy& dummy = AddDummy(0, 10, 40);
    dummy.DealDamage(30);
    // Negative damage heals, from 10 back up to 40 and not to 110.
    dummy.DealDamage(-100);
    EXPECT_EQ(dummy.health, 40);
    dummy.DealDamage(50, AddSource(50));
    // Healing must not revive a target whose health has run out, nor let it finish again.
    dummy.DealDamage(-10);
    EXPECT_EQ(dummy.health, 0);
    EXPECT_EQ(dummy.finishes, 1);
    EXPECT_TRUE(dummy.IsDestroyed);
}

TEST_F(CombatTest, FireTicksEightTimesFromItsLastHitWithOneParticle) {
    Dummy& dummy = AddDummy(0, 10);
    const auto flames = [&] { return Count(dummy.node().GetAllInChildren<ParticleSystem>()); };
    dummy.Burn(AddSource(8));
    game.Wait(1.05);
    // Burning again starts the count anew: after 3 ticks a full 8 follow, not the 5 that were
    // left. A tick deals 2, a quarter of the source's 8.
    dummy.Burn(AddSource(8));
    EXPECT_EQ(flames(), 1);
    game.Wait(3.5);
    EXPECT_THAT(dummy.shots, testing::AllOf(SizeIs(3 + 8), Each(2)));
    EXPECT_FALSE(dummy.IsBurning());
    EXPECT_EQ(flames(), 0);

    Projectile& gone = AddSource(8);
    dummy.Burn(gone);
    EXPECT_EQ(flames(), 1);
    // The fire depends on its source. Once that is destroyed the burning has to end without
    // another tick, so shots stays at 11.
    gone.node().Destroy();
    // Electricity has no projectile, so its 12 arrives in plainDamage, as four hits of 3.
    dummy.GetElectrified(12);
    game.Wait(1);
    EXPECT_THAT(dummy.shots, SizeIs(11));
    EXPECT_FALSE(dummy.IsBurning());
    EXPECT_THAT(dummy.plainDamage, ElementsAre(3, 3, 3, 3));
}

TEST_F(CombatTest, ShatteredIceHurtsFrozenNeighboursAndFreezesTheOthers) {
    Dummy& target = AddDummy(0, 10, 10);
    Dummy& frozen = AddDummy(5, 10);
    Dummy& thawed = AddDummy(-5, 10);
    Dummy& far = AddDummy(0, 18);
    Projectile& shot = AddSource(8);
    frozen.Freeze(shot);
    target.Freeze(shot);
    // Freezing a frozen target shatters its ice. The target itself takes nothing, the frozen
    // neighbour takes half of 8 and thaws, the other neighbour freezes, and the one 8 units away
    // is left alone.
    target.Freeze(shot);
    EXPECT_THAT(target.shots, IsEmpty());
    EXPECT_THAT(frozen.shots, ElementsAre(4));
    EXPECT_FALSE(target.IsFrozen() || frozen.IsFrozen() || far.IsFrozen());
    EXPECT_TRUE(thawed.IsFrozen());

    target.Freeze(shot);
    // The target still has its full 10 health, so this hit destroys it while frozen. The neighbour
    // frozen by the first burst now takes the 4.
    target.DealDamage(10, shot);
    EXPECT_THAT(thawed.shots, ElementsAre(4)) << "breaking a frozen target bursts its ice";
    EXPECT_FALSE(target.IsFrozen());
}

TEST_F(CombatTest, TwoFrozenTargetsThatBreakEachOtherEachFinishOnce) {
    Dummy& first = AddDummy(0, 10, 1);
    Dummy& second = AddDummy(3, 10, 1);
    Projectile& shot = AddSource(8);
    first.Freeze(shot);
    second.Freeze(shot);
    // The burst of the first destroys the second, whose own burst reaches back to the first. A
    // target already finished must not finish or burst again, or the two would go on without end.
    first.DealDamage(8, shot);
    EXPECT_EQ(first.finishes, 1);
    EXPECT_EQ(second.finishes, 1);
}

TEST_F(CombatTest, AFieldTicksEverySecondUntilTheCrash) {
    Dummy& dummy = AddDummy(4, 3);
    // Fits the multiplier to the equipped weapon so that the damage is 12 whichever weapon that
    // is. The fields then deal 6 and 4.8.
    Stack().damageMultiplier = 12.f / static_cast<float>(Stack().GetEquippedWeaponDamage());
    AreaEffectManager& fields = *AreaEffectManager::Instance();
    fields.ActivateAreaEffect(AreaEffectType::ElectricField);
    game.Wait(2.2);
    EXPECT_THAT(dummy.plainDamage, ElementsAre(6, 6));

    fields.ActivateAreaEffect(AreaEffectType::FireField);
    game.Wait(1.1);
    // One new entry in 1.1 seconds shows that the fire field has taken the place of the electric
    // one.
    EXPECT_THAT(dummy.plainDamage, ElementsAre(6, 6, testing::FloatEq(4.8f)));
    EXPECT_TRUE(dummy.IsBurning());

    TheEvents<LevelEvents>().OnCrashedIntoLevelEndObstacle.Invoke();
    // Puts out the fire left on the dummy, so that a further entry would have to come from a
    // field.
    dummy.ClearAllEffects();
    game.Wait(2);
    EXPECT_THAT(dummy.plainDamage, SizeIs(3));
}

TEST_F(CombatTest, TheSelectorAnnouncesEachNewTargetAndItsLoss) {
    std::vector<float> announced;
    TargetSelector& selector = *TargetSelector::Instance();
    selector.OnTargetSelected.Add(selector,
                                  [&](Damagable& target) { announced.push_back(target.node().Position().z); });
    selector.OnTargetDeselected.Add(selector, [&] { announced.push_back(-1); });
    // Both dummies exist before the loop body runs, so the nearer one has to be chosen first.
    for (Dummy* dummy : {&AddDummy(0, 10), &AddDummy(0, 20)}) {
        game.Step(3);
        dummy->node().Destroy();
    }
    game.Step(3);
    // A move to the next target is announced without a loss in between; the -1 comes once no
    // target is left.
    EXPECT_THAT(announced, ElementsAre(10, 20, -1));
}

TEST_F(CombatTest, TargetsToughenWhenTheLevelStarts) {
    Dummy& dummy = AddDummy(0, 10, 100);
    // The factor is applied when the level starts, so it has to be set before that.
    DamagableManager::Instance()->damageMultiplicationFactor = 1.4f;
    Game().StartLevel();
    EXPECT_FLOAT_EQ(dummy.health, 140);
}

TEST_F(CombatTest, AHealthBarShowsBetweenOneAndItsMaximum) {
    HealthBar& bar = BuildHealthBar(Scene::Root());
    bar.InitializeHealthBar(40);
    bar.SetHealth(0);
    // A target on the bar does not read 0, and a value above the maximum given at the start shows
    // as that maximum.
    EXPECT_EQ(bar.healthValueText->GetText(), "1");
    bar.SetHealth(500);
    EXPECT_EQ(bar.healthValueText->GetText(), "40");
}

}  // namespace
}  // namespace qs
