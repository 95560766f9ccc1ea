#pragma once

#include "game/heroes/figures/hero.h"

namespace qs {

class Projectile;

/// Lobs a grenade at the crowd's target on a beat. Without a target it holds the grenade for the next one.
class GrenadeHero : public Hero {
protected:
    struct Grenade {
        const char* model;
        Color trail;
        float beatSeconds;
    };

    GrenadeHero(const HeroRig& rig, Grenade grenade) : Hero(rig), grenade_(grenade) {}

    /// Of the equipped weapon's damage.
    virtual float DamageMultiplier() const = 0;
    /// The target may be gone by then.
    virtual void Land(Projectile& grenade, Ref<Damagable> target) = 0;

private:
    void HandleOnLevelStarded() override { StartRoutine(Beat()); }
    Task Beat();
    void Throw(Ref<Damagable> target);

    Grenade grenade_;
};

/// His grenades explode, and hit harder with each level.
class HeroGeneral : public GrenadeHero {
public:
    explicit HeroGeneral(const HeroRig& rig) : GrenadeHero(rig, {"heroes/grenade", Color::Hex(0xffb020), 2}) {}

private:
    float DamageMultiplier() const override { return PerkShare(); }
    void Land(Projectile& grenade, Ref<Damagable> target) override;
};

/// Builds up the crowd's critical damage, hit by hit, until the level ends.
class HeroSultan : public GrenadeHero {
public:
    explicit HeroSultan(const HeroRig& rig) : GrenadeHero(rig, {"heroes/jewel", Color::Hex(0xff7ab0), 2.5f}) {}

private:
    float DamageMultiplier() const override { return 2.5f; }
    void Land(Projectile& grenade, Ref<Damagable> target) override;
};

}  // namespace qs
