#pragma once

#include <array>
#include <string>

#include "game/run/combat/interactable.h"

namespace qs {

class Projectile;
struct BulletProperties;

/// How a hit is written over its target.
struct DamageNumber {
    std::string text;
    float size = 1;
    bool rolls = true;  ///< Plain hits tumble off to one side; the others rise.
};
DamageNumber DescribeHit(float damage, const BulletProperties& bullet);

/// Something that projectiles can hit, and that can burn, be poisoned, be electrified and freeze.
class Damagable : public Interactable {
public:
    /// A shot that lands on something destroyed flies on to the next target.
    bool IsDestroyed = false;

    void Init() { HandleOnInit(); }
    void Interact(Node& interactor) override;

    virtual void DealDamage(float damage, Projectile& projectile);
    /// Damage from a field or a blast: it shows no number, and gates ignore it.
    virtual void DealDamage(float damage);
    virtual void CreateFloatingDamageText(float damage, Projectile& projectile);
    /// Where a hit's number appears, given a random point of the unit sphere: about a unit above the object.
    virtual Vec3 DamageNumberPlace(Vec3 spread) const;
    virtual void HandleOnDamageReceived(float /*damage*/, Projectile& /*projectile*/) {}
    virtual void HandleOnDamageReceived(float /*damage*/) {}
    virtual void HandleOnInit() {}
    /// Called at the level's start; what grows with the crowd's bonuses overrides it.
    virtual void MultiplyBaseHealth(float /*factor*/) {}

    // A second hit of the same kind starts the ticks anew.
    void Burn(Projectile& projectile);
    void Burn(float damage);
    void GetPoisoned(Projectile& projectile);
    void GetElectrified(Projectile& projectile);
    void GetElectrified(float damage);
    /// Encases it in ice; a second time shatters the ice.
    void Freeze(Projectile& projectile);
    /// The ice burst: freezes the neighbours, and hurts and thaws those that were frozen.
    void HandleNearbyObjectsOnFrostExplosion(Projectile& projectile);
    void ClearAllEffects();

    /// This and the two below are for the effects to come; nothing in the game asks yet, but tests ask of burning.
    bool IsBurning() const { return statuses_[Fire].isOn; }
    bool IsPoisoned() const { return statuses_[Poison].isOn; }
    bool IsElectrified() const { return statuses_[Electricity].isOn; }
    bool IsFrozen() const { return isFrozen_; }

private:
    enum StatusKind { Fire, Poison, Electricity, StatusCount };
    struct Status {
        bool isOn = false;
        Routine ticks;
        Ref<Node> particle;
    };

    /// Without a projectile the ticks are plain damage.
    void StartStatus(StatusKind kind, float damage, Projectile* projectile);
    Task TickStatus(StatusKind kind, float damagePerTick, Ref<Projectile> projectile);
    void EndStatus(StatusKind kind);
    void RemoveIce();

    std::array<Status, StatusCount> statuses_;
    bool isFrozen_ = false;
    Ref<Node> freezeBlock_;
};

}  // namespace qs
