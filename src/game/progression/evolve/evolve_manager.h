#pragma once

#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

/// The evolve value of this run and the level that it has reached, which the coin gates take as their own.
class EvolveManager : public MonoSingleton<EvolveManager> {
public:
    /// Where each level starts, followed by where the top level ends.
    std::vector<float> tresholds;
    float value = 0;
    int level = 0;
    /// Multiplies every threshold and start value.
    float damageMultiplier = 1;

    void Init();

    /// The value with which a run begins at that level of the evolve upgrade.
    float GetStartValue(int startLevel) const;
    void SetValue(float newValue);
    void AddValue(int valueToAdd) { SetValue(value + static_cast<float>(valueToAdd)); }
    /// Makes every level that much harder to reach; the value stays.
    void MultiplyBaseHealth(float factor);
    void ResetForRaceEra();

    void SetEvolvePieceTarget(Node& target) { EvolveFragmentTarget = target; }
    /// The point before the camera to which fragments fly.
    Vec3 GetUITargetPosition() const;

private:
    enum class Fanfare { Off, On };

    void ChangeValue(float newValue, Fanfare fanfare);
    void StartFromBattlePower();

    Ref<Node> EvolveFragmentTarget;
};

}  // namespace qs
