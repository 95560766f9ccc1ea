#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// Toughens the level's targets when it starts, in step with the damage bonuses that the crowd brings along.
class DamagableManager : public MonoSingleton<DamagableManager> {
public:
    float totalDamage = 0;
    /// Gear, artifacts, pets and mounts each write it; the last write before the level starts counts.
    float damageMultiplicationFactor = 1;

    void HandleOnLevelStarted() { MultiplyAllDamagamlesHealth(damageMultiplicationFactor); }
    void MultiplyAllDamagamlesHealth(float factor);
    void SetDamageFactor(float factor) { damageMultiplicationFactor = factor; }
    void RegisterDamage(float damage) { totalDamage += damage; }

protected:
    void Awake() override;
};

}  // namespace qs
