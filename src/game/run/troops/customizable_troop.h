#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/run/troops/troop.h"

namespace qs {

/// The leader once gear is unlocked. It wears the equipped gear in place of the era's clothes, rides the mount, and
/// fires the gear weapon, which floats above it, with a second shooter.
class CustomizableTroop : public Troop {
public:
    using Troop::Troop;

    Ref<Node> gearWeaponParent;
    Ref<Shooter> gearShooter;
    bool isPrevievTroop = false;
    bool isMounted = true;

    void SetGear();
    void HandleMountState();
    void SetMountedState(bool mounted);
    /// The models of the gear that it wears now.
    /// For tests; nothing in the game asks.
    const std::vector<Ref<Node>>& WornGear() const { return wornGear_; }

    /// The gear weapon gets a copy, so it misses later changes until the record is handed out again.
    void ChangeShoterProperties(SharedShooterProperties& newProperties) override;
    void StartShooting() override;
    void StopShooting() override;
    void SetTroopChothing() override;
    void PlayAttackAnimation(float delay) override;

protected:
    void Start() override;

private:
    void Wear(int gearId);
    void ArmGearShooter();
    void Hover();
    void SwingGearWeapon();

    std::vector<Ref<Node>> wornGear_;
    bool hasGearWeapon_ = false;
    float swingSide_ = 1;
    Tween hover_;
    Sequence swing_;
};

}  // namespace qs
