#pragma once

#include "game/companions/mounts/mount_rules.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The level that all mounts share, bought with horseshoes one piece at a time. Its row of the level table holds the
/// run's attack, crit and income bonuses, and the first row of its tier the double shot.
class MountContentPanelController : public MonoSingleton<MountContentPanelController> {
public:
    static constexpr const char* TablePath = "data/mount_stats.json";
    /// Horseshoes spent, and experience gained, by one level-up press.
    int levelUpCostPerPress = 1;

    /// Reads the level from the mount store, once.
    void InitData();

    const MountStatsDataSO& Table() const;
    const MountContentProgress& Progress() const { return progress_; }
    /// -1 for an empty table.
    int GetCurrentStatsIndex() const { return progress_.RowIndex(Table()); }
    /// The tier, which names the mount that the preview shows.
    int GetCurrentLevel() const { return progress_.Tier(); }
    float GetCurrentAttack() const { return Table().Row(progress_.level).attackValue; }
    float GetCurrentCritChance() const { return Table().Row(progress_.level).critChanceValue; }
    float GetCurrentIncome() const { return Table().Row(progress_.level).incomeValue; }
    float GetCurrentDoubleShot() const { return Table().TierRow(progress_.level).doubleShotValue; }
    int GetRemainingExpToFillCurrentStar() const { return progress_.RemainingExp(Table()); }

    bool CanLevelUp() const;
    bool CanQuickLevelUp() const;
    bool AreAnyActionsAvailable() const { return CanLevelUp() || CanQuickLevelUp(); }

    /// Tells the game of every piece that fills and every tier that opens, and stores the level.
    void TryAddExp(int amount);
    /// One horseshoe for one point of experience.
    void OnLevelUpClicked();
    /// The rest of the current piece at once.
    void OnQuickLevelUpClicked();
    /// Back to level 0, stored.
    void ResetAllRuntimeValues();

private:
    void PushStateToSave();

    MountContentProgress progress_;
    bool isDataInitialized_ = false;
};

}  // namespace qs
