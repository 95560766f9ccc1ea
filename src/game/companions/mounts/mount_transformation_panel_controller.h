#pragma once

#include "game/companions/mounts/mount_rules.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The mounts' tab: which mount is selected, and what its buttons ask of the stable, which unlocks and upgrades mounts
/// with their cards and horseshoes and chooses the one that is ridden.
class MountTransformationPanelController : public MonoSingleton<MountTransformationPanelController> {
public:
    /// Of every owned mount, in percent points.
    static float GetTotalEffectValue(MountEffectType effectType);

    /// -1 while nothing is selected.
    int GetCurrentId() const { return currentId_; }
    /// Ignores an index without a mount.
    void ShowById(int id);

    void OnClickUnlock();
    void OnClickUpgrade();
    /// Rides the selected owned mount, or gets off it.
    void OnClickMountToggle();

    /// The first mount that can be unlocked or upgraded; none, but true, when a chest key is owned.
    bool TryFindFirstActionable(int& index, bool& canUnlockAny, bool& canUpgradeAny) const;
    bool AnyActionableExists() const;

    /// Back to the first mount, as the tutorial starts.
    void ResetAllRuntimeData();

private:
    int currentId_ = -1;
};

}  // namespace qs
