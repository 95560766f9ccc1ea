/*
 * Carries a shot from leg to leg until it shrinks away. `Shoot` and `RedirectShot` set up a
 * `ShotFlight` and hand it to `Begin`; `ShotFlights` then calls `Fly`, which poses the node and,
 * when a flying leg ends, passes its target to `HandleOnShotLanded`. The landing deals the hit and
 * picks what follows: a further target in line, a bounce or the end. The range left and the pierce
 * and bounce counts last from one leg to the next, while `flight_` and `legTarget_` belong to the
 * current leg alone.
 */
#include "game/run/combat/projectile.h"

#include "engine/base/random.h"
#include "engine/render/model.h"
#include "engine/render/trail.h"
#include "engine/tween/tweener.h"
#include "game/run/combat/blast.h"
#include "game/run/combat/damagable.h"
#include "game/run/combat/damagable_layer.h"
#include "game/run/combat/shot_flights.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/obstacles/consumable_obstacle.h"
#include "game/ui/audio/audio_manager.h"

namespace qs {
namespace {

constexpr int FollowUpCount = 3;  // pierces, and as many bounces
constexpr float MinUsefulRange = 0.1f;
constexpr float BounceRadius = 7.5f;
constexpr float BounceLead = 2.5f;  // how far ahead, and at most to the side, a bounce looks for its target
constexpr float ExplosionDamageShare = 0.25f;
constexpr float ElectricDamageShare = 0.5f;
/// Larger than life, to be seen far down the road.
constexpr float LookScale = 1.25f;

float RandomHitHeight() { return Random::Range(0.9f, 1.2f); }

}  // namespace

void Projectile::Shoot(Ref<Damagable> currentTarget, float shotDamage, int shotRarityLevel, float range,
                       BulletProperties properties, bool redirect) {
    bulletProperties = properties;
    rarityLevel = shotRarityLevel;
    damage = shotDamage;
    // A further leg keeps the counts it has left; filling them again here would let a piercing
    // shot pierce without limit.
    if (!redirect) {
        remainingRichochetCount_ = properties.isRicothet ? FollowUpCount : 0;
        remainingPierceCount_ = properties.isPiercing ? FollowUpCount : 0;
    }

    const Vec3 from = node().Position();
    const Vec3 to =
        currentTarget ? Vec3(from.x, RandomHitHeight(), currentTarget->node().Position().z) : from + Vec3(0, -1, range);
    // What it may still fly beyond this target: from z 10 with a range of 30, a target at z 25
    // leaves 15. Without a target nothing is left, so the landing ends the shot.
    remainingRange_ = currentTarget ? from.z + range - to.z : 0;

    // A bounce leaves it turned, and the search for a further target looks where it points.
    if (node().LocalRotation() != Quat(1, 0, 0, 0)) node().SetLocalEuler({});
    const ShotFlight leg = ShotFlight::Straight(from, to);
    SetScale(leg.Scale());
    Begin(leg, currentTarget);
    ConsumableObstacle::HitAlong(from, to, ShotFlight::SecondsPerUnit);
}

void Projectile::OnEnable() {
    if (thinner_) thinner_->Launch();
}

void Projectile::OnDisable() {
    if (thinner_) thinner_->Return();
}

void Projectile::Begin(ShotFlight leg, Ref<Damagable> target) {
    // Set before `Add`, which reads the leg's length and gives it a new mark. The entry of an
    // earlier leg no longer matches that mark, so beginning a leg also cancels the one under way.
    flight_ = leg;
    legTarget_ = target;
    ShotFlights::Add(*this);
}

void Projectile::Fly(double elapsed) {
    const bool ended = flight_.PlayAt(elapsed);
    const ShotFlight::Leg leg = flight_.GetLeg();
    // Gone as it shrinks to nothing, so that last size is never seen.
    const bool goes = ended && leg == ShotFlight::Leg::Shrink;
    // An unseen shot stays where it was until its leg ends. It must be in place by then, because
    // the blasts and the next leg start from the node's position.
    if (!goes && (ended || IsShown())) Pose();
    if (!ended) return;

    // Cleared before the landing, which may begin a new leg that clearing afterwards would wipe
    // out. `legTarget_` is emptied ahead of the call for the same reason.
    flight_ = {};
    if (goes) return node().SetActive(false);
    HandleOnShotLanded(std::exchange(legTarget_, nullptr));
}

void Projectile::Pose() {
    Node& shot = node();
    if (flight_.IsFlying()) shot.SetPosition(flight_.Position());
    if (flight_.GetLeg() == ShotFlight::Leg::Bounce) shot.SetEuler(flight_.Turn());
    if (flight_.GetLeg() != ShotFlight::Leg::None) SetScale(flight_.Scale());
}

void Projectile::SetScale(Vec3 scale) { node().SetScale(scale * LookScale); }

bool Projectile::IsShown() const { return !thinner_ || thinner_->IsShown(); }

void Projectile::HandleOnShotLanded(Ref<Damagable> currentTarget) {
    if (!currentTarget) return CheckForAlternativeTarget();

    // Its memory outlasts the frame, should the hit destroy it.
    Damagable& target = *currentTarget;
    // Read before the hit: a shot with no pierces or bounces left flies on past a target that was
    // already destroyed, but ends at one that it destroys itself.
    const bool wasDestroyed = target.IsDestroyed;
    Hit(target);

    // Pierces are spent before bounces, so a shot with both first bounces at the fourth target it
    // lands on.
    if (remainingPierceCount_ > 0) {
        --remainingPierceCount_;
        CheckForAlternativeTarget();
    } else if (remainingRichochetCount_ > 0) {
        --remainingRichochetCount_;
        RedirectShot(target);
    } else if (wasDestroyed && target.IsDestroyed) {
        CheckForAlternativeTarget();
    } else {
        TerminateProjectile();
    }
}

void Projectile::Hit(Damagable& target) {
    PlaySound(Sound::Pop, 0, 0.2f, Random::Range(0.15f, 0.2f));
    const BulletProperties& bullet = bulletProperties;
    // A shot stops at its target's centre; the spark belongs on the near side.
    if (!target.IsDestroyed)
        ParticleManager::Instance()->LaunchHit(node().Position() - Axis::Forward, bullet.isCrit ? 1.7f : 1);
    if (bullet.isBurning) target.Burn(*this);
    if (bullet.isPoisoned) ApplyPosionEffect();
    if (bullet.isFreezing) target.Freeze(*this);
    if (bullet.isEMP) ApplyEMPEffect();
    // Only the direct hit is multiplied by a crit; blasts take their share of the plain damage.
    // With damage 40 and a factor of 2, the target takes 80, while the fire blast deals 10 and the
    // electric one 20 to each target.
    target.DealDamage((bullet.isCrit ? bullet.critDamageMultiplier : 1) * damage, *this);
    if (bullet.isExplosive) DealExplosiveDamage();
    if (bullet.isElectric) DealElectricDamage();
}

void Projectile::CheckForAlternativeTarget() {
    Damagable* next = remainingRange_ > MinUsefulRange ? FindClosestTargetInLine(remainingRange_) : nullptr;
    if (!next) return TerminateProjectile();
    // Hands on the effects already rolled, with the range left as the new range: with 15 left, a
    // target 7 further on leaves 8.
    Shoot(next, damage, rarityLevel, remainingRange_, bulletProperties, true);
}

Damagable* Projectile::FindClosestTargetInLine(float range) const {
    // Filters the ray, so that a collider without a `Damagable` does not hide a target behind it.
    const auto isTarget = [](const Collider& collider) { return collider.node().Get<Damagable>() != nullptr; };
    const auto hit = Physics::Raycast(node().Position(), node().Forward(), range, DamagableMask, isTarget);
    return hit ? hit->collider->node().Get<Damagable>() : nullptr;
}

void Projectile::RedirectShot(const Damagable& from) {
    const Ref<Damagable> next = FindBounceTarget(from);
    if (!next) return TerminateProjectile();

    const Vec3 here = node().Position();
    const Vec3 there = next->node().Position();
    const Vec3 way = there - here;
    // 0 points straight along z; a way of 3 in x and 3 in z gives 45 degrees.
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    node().SetEuler(ShotFlight::BounceStartTurn(yaw));
    SetScale(Vec3(1));
    Begin(ShotFlight::Bounce(here, {there.x, RandomHitHeight(), there.z}, node().Euler(), yaw), next);
}

Damagable* Projectile::FindBounceTarget(const Damagable& from) const {
    // Takes the world's forward and not the node's, which an earlier bounce may have left turned.
    const Vec3 ahead = node().Position() + BounceLead * Axis::Forward;
    Damagable* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& candidate : DamagablesInSphere(ahead, BounceRadius)) {
        if (candidate.Get() == &from) continue;
        // Each candidate is measured from a sideways roll of its own, so the one chosen need not
        // be the closest to `ahead`.
        const Vec3 aim = ahead + Random::Range(-BounceLead, BounceLead) * Axis::Right;
        const float distance = glm::distance(candidate->node().Position(), aim);
        if (nearest && distance >= nearestDistance) continue;
        nearest = candidate.Get();
        nearestDistance = distance;
    }
    return nearest;
}

void Projectile::TerminateProjectile() {
    // One cut short where nobody saw it is still put where it was.
    if (flight_.IsFlying() && !IsShown()) {
        flight_.PlayAt(Slot<Tweener>().Clock() - legStart_);
        Pose();
    }
    // `SetScale` multiplies by `LookScale` again, so it is divided out here: a node at 1.25
    // shrinks from 1, without a jump in size.
    Begin(ShotFlight::Shrink(node().Scale() / LookScale), nullptr);
}

void Projectile::ApplyPosionEffect() {
    for (const auto& target : SetOffBlast(BlastKind::Poison, node().Position())) target->GetPoisoned(*this);
}

void Projectile::ApplyEMPEffect() {
    for (const auto& target : SetOffBlast(BlastKind::Sparkle, node().Position())) target->GetElectrified(*this);
}

void Projectile::DealExplosiveDamage() {
    for (const auto& target : SetOffBlast(BlastKind::Fire, node().Position())) {
        if (IsStanding(target)) target->DealDamage(ExplosionDamageShare * damage, *this);
        // Asked again, as the damage just dealt may have changed the answer.
        if (IsStanding(target)) target->Burn(*this);
    }
}

void Projectile::DealElectricDamage() {
    for (const auto& target : SetOffBlast(BlastKind::Electric, node().Position())) {
        if (target) target->DealDamage(ElectricDamageShare * damage, *this);
    }
}

Prefab<Projectile> ProjectilePrefab(ModelSpec model, Color trail) {
    return [model = std::move(model), trail](Node& parent) -> Projectile& {
        // One node for the shot and its look, as thousands of them come and go.
        Node& node = parent.AddChild("Projectile");
        // Only the model's renderers stay: a shot never changes its look nor flashes, and thousands of them are
        // switched off and on.
        Model& look = node.Add<Model>();
        look.Show(model);
        look.Destroy();
        node.Add<Trail>(trail, 0.36f, 0.1f);
        node.SetScale(LookScale);
        Projectile& shot = node.Add<Projectile>();
        // Comes last, since it gathers only what the node holds by now.
        shot.ThinOut(node.GetAllInChildren<Drawable>(Include::Inactive));
        return shot;
    };
}

}  // namespace qs
