#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// Toughens the level's targets when it starts, in step with the damage bonuses that the crowd brings along.
class DamagableManager : public MonoSingleton<DamagableManager> {
public:
    float totalDamage = 0;
    /// Not a product: whichever of gear, artifacts, pets and mounts sets it last before the tap wins.
    float damageMultiplicationFactor = 1;

    void HandleOnLevelStarted() { MultiplyAllDamagamlesHealth(damageMultiplicationFactor); }
    void MultiplyAllDamagamlesHealth(float factor);
    void SetDamageFactor(float factor) { damageMultiplicationFactor = factor; }
    /// Nothing in the game registers damage yet, so the best-damage summary stays at 0.
    void RegisterDamage(float damage) { totalDamage += damage; }

protected:
    void Awake() override;
};

}  // namespace qs
