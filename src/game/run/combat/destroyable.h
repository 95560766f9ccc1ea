#pragma once

#include "game/run/combat/damagable.h"

namespace qs {

/// A target with health. Once that is used up it ignores all damage.
class Destroyable : public Damagable {
public:
    float initialHealth = 0;
    /// Authored as the base health.
    float health = 0;
    bool isHealthFinished = false;

    /// Scales the authored health by `EraHealthFactor`.
    void Init();

    void DealDamage(float damage, Projectile& projectile) override;
    void DealDamage(float damage) override;
    virtual void HandleOnHealthFinished();

    /// How much tougher than authored the road's targets are in this era, after what the last one earned.
    static float EraHealthFactor();

private:
    void LoseHealth(float damage);
};

}  // namespace qs
