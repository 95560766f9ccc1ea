#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

enum class CurrencyType;

/// Writes what the mounts add into the run, and fires the ridden mount's skill at the level's wall. Raids get neither.
class MountManager : public MonoSingleton<MountManager> {
public:
    void Init();
    /// From the content level and every owned mount.
    void GiveBonusesToPlayer();
    /// The skill is chosen by the ridden mount's place in the list.
    void ActivateLevelEndMountSkills();

    bool isFeatureUnlocked = false;

private:
    void Burst(CurrencyType type, int amount);
    void Explode();
};

}  // namespace qs
