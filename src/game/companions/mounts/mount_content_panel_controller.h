#pragma once

#include "game/companions/mounts/mount_rules.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The level that all mounts share, bought with horseshoes one piece at a time. Its row of the level table holds the
/// run's attack, crit and income bonuses, and the first row of its tier the double shot. It reads the level from the
/// mount store; its buttons' presses are bought by the stable.
class MountContentPanelController : public MonoSingleton<MountContentPanelController> {
public:
    static constexpr const char* TablePath = "data/mount_stats.json";
    /// Horseshoes spent, and experience gained, by one level-up press.
    int levelUpCostPerPress = 1;

    static const MountStatsDataSO& Table();
    /// Level 0 in a scene without the store.
    MountContentProgress Progress() const;
    /// -1 for an empty table.
    int GetCurrentStatsIndex() const { return Progress().RowIndex(Table()); }
    /// The tier, which names the mount that the preview shows.
    int GetCurrentLevel() const { return Progress().Tier(); }
    float GetCurrentAttack() const { return Table().Row(Progress().level).attackValue; }
    float GetCurrentCritChance() const { return Table().Row(Progress().level).critChanceValue; }
    float GetCurrentIncome() const { return Table().Row(Progress().level).incomeValue; }
    float GetCurrentDoubleShot() const { return Table().TierRow(Progress().level).doubleShotValue; }
    int GetRemainingExpToFillCurrentStar() const { return Progress().RemainingExp(Table()); }

    bool CanLevelUp() const;
    bool CanQuickLevelUp() const;
    bool AreAnyActionsAvailable() const { return CanLevelUp() || CanQuickLevelUp(); }

    /// One horseshoe for one point of experience.
    void OnLevelUpClicked();
    /// The rest of the current piece at once.
    void OnQuickLevelUpClicked();
};

}  // namespace qs
