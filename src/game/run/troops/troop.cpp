/*
 * Drives one soldier's models, animator and shooter. Setting the level changes its clothes and
 * weapon, picks the animator layer and gives the shooter a new projectile. The shooter calls back
 * before a shot with a delay, from which the swing is timed. A touch hands the troop to the troop
 * manager, and death takes it off that manager's list before its node is destroyed.
 */
#include "game/run/troops/troop.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "game/run/combat/shooter.h"
#include "game/run/environment/era_look.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {
namespace {

/// The attack clips strike this long after they start.
constexpr float StrikeSeconds = 0.33f;
/// Below this interval the swing speeds up, or each would be cut off before it strikes.
constexpr float FastestPlainSwing = 0.42f;

}  // namespace

void Troop::InitTroop(int level) {
    SetTroopLevel(level);
    shooter->OnPreShoot.Add(this, &Troop::PlayAttackAnimation);
}

void Troop::SetTroopLevel(int newTroopLevel) {
    // Stored first, because SetTroopChothing reads the field.
    troopLevel = newTroopLevel;
    SetTroopChothing();
    SetTroopAnimator();
    // Level 0 has a white trail and is not looked up among the rarities.
    const Color trail = troopLevel == 0 ? Color::White : RarityLookOf(troopLevel).text;
    shooter->ChangeProjectile(look_.Projectile(troopLevel), trail);
}

void Troop::SetTroopChothing() {
    rig_.body->Show(look_.Troop(troopLevel));
    rig_.weapon->Show(look_.Weapon(troopLevel));
}

void Troop::SetTroopAnimator() {
    const bool isFireArm = WeaponStack::Instance()->GetEquippedWeaponData().weaponType == WeaponType::FireArm;
    // Exactly one of the two layers has weight 1. The choice follows the equipped weapon's type,
    // not the troop's level.
    SetTroopAnimatorLayerWeight(NonFireArmLayer, isFireArm ? 0 : 1);
    SetTroopAnimatorLayerWeight(FireArmLayer, isFireArm ? 1 : 0);
}

void Troop::SetCollectable(bool collectable) { rig_.collider->SetEnabled(collectable); }

void Troop::Interact(Node& interactor) {
    Damagable::Interact(interactor);
    TroopManager::Instance()->CollectTroop(*this);
}

void Troop::ChangeShoterProperties(SharedShooterProperties& newProperties) {
    shooter->ChangeShooterProperties(newProperties);
}

void Troop::StartShooting() {
    shooter->Init(*this);
    shooter->StartShooting();
}

void Troop::StopShooting() { shooter->StopShooting(); }

void Troop::PlayAttackAnimation(float delay) {
    // A delay of 1 gives pace 1 and a wait of 0.67 seconds. A delay of 0.21 gives pace 2: the clip
    // strikes 0.165 seconds after its start, so it starts after 0.045. The wait stays positive for
    // every delay above zero, which the division needs too.
    const float pace = std::max(1.f, FastestPlainSwing / delay);
    rig_.animator->SetFloat("AttackSpeed", pace);
    Tween::Delay(this, delay - StrikeSeconds / pace, [this] { SetAnimationTrigger("Attack"); });
}

void Troop::KillUnit() {
    // Done before the event, so that its listeners already see the smaller crowd.
    std::erase(TroopManager::Instance()->activeUnits, Ref<Troop>(this));
    OnTroopKilled.Invoke();
    SetAnimationTrigger("Fall");
    // The node lives on for half a second so that the fall can be seen.
    Tween::Scale(this, 0, 0.5f).SetEase(Ease::InBack).OnComplete(this, [this] { node().Destroy(); });
}

void Troop::SetRunning(bool running) {
    rig_.animator->SetBool("Run", running);
    rig_.animator->SetFloat("Speed", Random::Range(0.95f, 1.05f));
    // Troops that set off together would otherwise begin on the same foot, whatever their speeds.
    if (running) rig_.animator->Play("Run", 0, Random::Value());
}

void Troop::Face(Quat rotation) { rig_.body->node().SetLocalRotation(rotation); }

void Troop::SetTroopAnimatorLayerWeight(int layerIndex, float weight) {
    if (layerIndex >= 0 && layerIndex < rig_.animator->LayerCount()) rig_.animator->SetLayerWeight(layerIndex, weight);
}

void Troop::SetAnimationTrigger(std::string_view name) { rig_.animator->SetTrigger(name); }

}  // namespace qs
