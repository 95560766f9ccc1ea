/*
 * Fires volleys at a steady pace while a level runs. `FollowLevel` ties the loop to the level's
 * events, and `StartShooting` begins a chain in which `WaitForVolley` waits, calls `Shoot` and
 * then itself. `Shoot` looks for a target with a ray and launches shots taken from the pool, so
 * `ChangeProjectile` has to come before the first volley.
 */
#include "game/run/combat/shooter.h"

#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/run/combat/damagable_layer.h"
#include "game/run/troops/troop.h"

namespace qs {
namespace {

constexpr float MultiShotGapSeconds = 0.1f;
constexpr float DoubleShotOffset = 0.4f;

}  // namespace

void Shooter::Init(Troop& troop) {
    belongedTroop_ = troop;
    FollowLevel();
}

void Shooter::FollowLevel() {
    // A repeated call stops here, so each handler is added to the level's events just once.
    if (std::exchange(followsLevel_, true)) return;
    LevelEvents& events = TheEvents<LevelEvents>();
    events.OnLevelStarted.Add(this, &Shooter::StartShooting);
    events.OnLevelFinished.Add(this, &Shooter::StopShooting);
}

void Shooter::StartShooting() {
    // Drops a wait still pending; otherwise a second chain would run beside the first.
    StopShooting();
    WaitForVolley();
}

void Shooter::WaitForVolley() {
    // Worked out anew for each wait, so a changed fire rate counts from the next one on: 4 volleys
    // a second make it 0.25 s.
    const float interval = 1 / Properties().fireRate;
    OnPreShoot.Invoke(interval);
    nextVolley_ = Tween::Delay(this, interval, [this] {
        Shoot();
        WaitForVolley();
    });
}

void Shooter::ChangeProjectile(const ModelSpec& model, Color trail) { shots_ = ShotPool::Of(model, trail); }

void Shooter::Shoot() {
    const ShooterProperties& properties = Properties();
    const auto hit = Physics::Raycast(node().Position(), Axis::Forward, properties.range, DamagableMask);
    if (!hit) {
        currentTarget_ = nullptr;
    } else if (auto* target = hit->collider->node().Get<Damagable>()) {
        currentTarget_ = target;
    }
    OnShoot.Invoke();

    const bool isDouble = RollChance(properties.doubleShotChance);
    const int count = RollChance(properties.multiShotChance) ? properties.multiShotCount : 1;
    if (count <= 0) return;
    Launch(isDouble);
    // The first launch has been made, so one fewer remains: a count of 3 adds launches after 0.1 s
    // and 0.2 s. All share the one roll for a double, whereas `LaunchFrom` rolls the effects of
    // each projectile separately.
    Tween::AfterEach(this, MultiShotGapSeconds, MultiShotGapSeconds, count - 1, [this, isDouble] { Launch(isDouble); });
}

void Shooter::Launch(bool isDouble) {
    const Vec3 position = node().Position();
    if (!isDouble) return LaunchFrom(position);
    LaunchFrom(position + DoubleShotOffset * Axis::Right);
    LaunchFrom(position - DoubleShotOffset * Axis::Right);
}

void Shooter::LaunchFrom(Vec3 position) {
    Projectile& projectile = shots_->Take();
    projectile.node().SetPosition(position);
    projectile.Shoot(currentTarget_, Properties().damage, ShotRarityLevel(), Properties().range,
                     GenerateBulletProperties(), false);
}

int Shooter::ShotRarityLevel() const { return belongedTroop_ ? belongedTroop_->troopLevel : 0; }

void PetShooter::Init(int petRarity) {
    petRarity_ = petRarity;
    FollowLevel();
}

BulletProperties PetShooter::GenerateBulletProperties() const {
    BulletProperties bullet = Shooter::GenerateBulletProperties();
    bullet.projectileType = ProjectileType::Pet;
    return bullet;
}

}  // namespace qs
