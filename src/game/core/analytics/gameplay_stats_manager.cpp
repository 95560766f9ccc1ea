/*
 * Counts finished levels, crafted weapons and broken obstacles in an array indexed by
 * GameplayStatType, and mirrors it in Prefs. Init loads the counters and then subscribes to the
 * level events; each event adds one and by default saves at once.
 */
#include "game/core/analytics/gameplay_stats_manager.h"

#include "engine/storage/prefs.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/persistence/saved_keys.h"

namespace qs {
namespace {

/// In the order of `GameplayStatType`.
constexpr std::array StatKeys{"GameplayStats.LevelFinishedCount", "GameplayStats.WeaponCraftCount",
                              "GameplayStats.BreakableObstacleBrokenCount"};

}  // namespace

void GameplayStatsManager::Init() {
    // Loading overwrites the counters in memory, so it has to come before the first event can add
    // to them.
    Load();
    LevelEvents& events = TheEvents<LevelEvents>();
    events.OnBreakaleObstacleBroken.Add(this, [this] { IncrementStat(GameplayStatType::BreakableObstacleBroken); });
    events.OnWeaponCrafted.Add(this, [this] { IncrementStat(GameplayStatType::WeaponCrafted); });
    events.OnLevelFinished.Add(this, [this] { IncrementStat(GameplayStatType::LevelFinished); });
}

void GameplayStatsManager::Dispose() {
    LevelEvents& events = TheEvents<LevelEvents>();
    events.OnBreakaleObstacleBroken.RemoveAll(this);
    events.OnWeaponCrafted.RemoveAll(this);
    events.OnLevelFinished.RemoveAll(this);
    Save();
}

int GameplayStatsManager::GetStat(GameplayStatType statType) const {
    const int index = static_cast<int>(statType);
    // An index outside the array reads as 0; Count itself, index 3 of 3 counters, is such a case.
    return HasIndex(statValues_, index) ? statValues_[index] : 0;
}

void GameplayStatsManager::IncrementStat(GameplayStatType statType, int amount, bool autoSaveOnChange) {
    const int index = static_cast<int>(statType);
    if (!HasIndex(statValues_, index) || amount <= 0) return;
    statValues_[index] = SaturatingAdd(statValues_[index], amount);
    // With autosave off the new value lives only in memory until the next Save, which writes all
    // the counters.
    if (autoSaveOnChange) Save();
}

void GameplayStatsManager::ResetStats() {
    statValues_ = {};
    Save();
}

void GameplayStatsManager::Load() {
    // The keys and the counters are matched by position. A new statistic needs its key at the same
    // place in StatKeys, or it would be neither loaded nor saved.
    for (int i = 0; i < Count(StatKeys); ++i) statValues_[i] = Prefs::GetInt(StatKeys[i], 0);
}

void GameplayStatsManager::Save() const {
    for (int i = 0; i < Count(StatKeys); ++i) Prefs::SetInt(StatKeys[i], statValues_[i]);
    Prefs::Flush();
}

namespace {

// These rows also pick their keys by position, so reordering StatKeys would pair the names with
// the wrong counters.
const SavedKey SavedKeys[] = {
    SavedKey::Carried({"GameplayStatsLevelFinishedCount", StatKeys[0], 0}),
    SavedKey::Carried({"GameplayStatsWeaponCraftCount", StatKeys[1], 0}),
    SavedKey::Carried({"GameplayStatsBreakableObstacleBrokenCount", StatKeys[2], 0}),
};

}  // namespace

}  // namespace qs
