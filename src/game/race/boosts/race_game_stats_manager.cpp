/*
 * Keeps the race boosts in memory and writes them back after each change together with their cycle
 * number. The getters and AddBoost load on first use, while Init may also be called again with
 * another cycle, which empties the boosts and saves at once.
 */
#include "game/race/boosts/race_game_stats_manager.h"

#include "engine/storage/prefs.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/race/event/current_race_window.h"

namespace qs {

using Storage = GameplaySaveScopeStorage;

void RaceGameStatsManager::Init(int currentCycleIndex) {
    if (!_isInitialized) {
        _savedCycleIndex = Storage::GetRaceGlobalInt(CycleKey, -1);
        _activeBoosts = DeserializeBoosts(Storage::GetRaceGlobalString(DataKey));
    }
    if (currentCycleIndex != _savedCycleIndex) {
        _savedCycleIndex = currentCycleIndex;
        _activeBoosts.clear();
        Save();
    }
    _isInitialized = true;
}

void RaceGameStatsManager::EnsureInitialized() {
    if (_isInitialized) return;
    const RaceEventWindow race = CurrentRaceWindow();
    // With no valid race the saved cycle stands in for the current one, so the comparison in Init
    // finds them equal and the boosts stay.
    Init(race.IsValid() ? race.CycleIndex : Storage::GetRaceGlobalInt(CycleKey, -1));
}

float RaceGameStatsManager::GetBoostValue(RaceBoostType type) {
    EnsureInitialized();
    const auto boost = _activeBoosts.find(type);
    return boost == _activeBoosts.end() ? 0 : boost->second;
}

void RaceGameStatsManager::AddBoost(RaceBoostType type, float value) {
    if (type == RaceBoostType::None) return;
    EnsureInitialized();
    // Boosts of one type add up: packs of 10 and 15 make 25, a multiplier of 1.25.
    _activeBoosts[type] += value;
    Save();
}

void RaceGameStatsManager::ApplyPackBoosts(const std::vector<RaceShopPackBoost>& boosts) {
    for (const RaceShopPackBoost& boost : boosts) AddBoost(boost.boostType, boost.value);
}

float RaceGameStatsManager::GetCoinMultiplier() {
    EnsureInitialized();
    return CoinMultiplier(_activeBoosts);
}

void RaceGameStatsManager::Save() const {
    Storage::SetRaceGlobalInt(CycleKey, _savedCycleIndex);
    Storage::SetRaceGlobalString(DataKey, SerializeBoosts(_activeBoosts));
    Prefs::Flush();
}

}  // namespace qs
