#pragma once

#include <string_view>

#include "game/run/combat/damagable.h"

namespace qs {

class Animator;
class Collider;
class Model;
class Shooter;
struct EraLook;
struct SharedShooterProperties;

/// The parts of a troop.
struct TroopRig {
    Ref<Model> body;
    Ref<Model> weapon;
    Ref<Animator> animator;
    Ref<Collider> collider;
    Ref<Shooter> shooter;
};

/// One soldier. A free one stands on the road with its collider on, and joins the crowd when the player touches it.
class Troop : public Damagable {
public:
    /// The layers of its animator.
    enum Layer { NonFireArmLayer = 1, FireArmLayer, HeldLayer, RidingLayer };

    Troop(const TroopRig& rig, const EraLook& look) : shooter(rig.shooter), rig_(rig), look_(look) {}

    Ref<Shooter> shooter;
    /// The level of the weapon that it carries.
    int troopLevel = 0;
    Event<> OnTroopKilled;

    /// Makes it one of the crowd.
    void InitTroop(int level);
    /// Its clothes, weapon, projectile and way of holding the weapon all follow the level.
    void SetTroopLevel(int newTroopLevel);
    void SetCollectable(bool collectable);
    void Interact(Node& interactor) override;

    virtual void ChangeShoterProperties(SharedShooterProperties& newProperties);
    virtual void StartShooting();
    virtual void StopShooting();
    /// It leaves the crowd at once, falls and shrinks away.
    virtual void KillUnit();
    virtual void SetTroopChothing();
    /// Times the swing to strike in `delay` seconds.
    virtual void PlayAttackAnimation(float delay);

    /// Each troop keeps a pace of its own, so that the crowd does not march in step.
    void SetRunning(bool running);
    /// Turns the figure alone; its shots still go straight ahead.
    void Face(Quat rotation);
    /// Does nothing for a layer that is not there.
    void SetTroopAnimatorLayerWeight(int layerIndex, float weight);
    void SetAnimationTrigger(std::string_view name);

    const TroopRig& Rig() const { return rig_; }

protected:
    const EraLook& Look() const { return look_; }

private:
    void SetTroopAnimator();

    TroopRig rig_;
    const EraLook& look_;  // cached for the process
};

}  // namespace qs
