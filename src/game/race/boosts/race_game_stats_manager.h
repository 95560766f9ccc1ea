#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/race/boosts/race_boost_rules.h"

namespace qs {

/// The boosts bought for the current race cycle. They are kept outside the cycles' saves, with the cycle they belong
/// to, and a window of another cycle clears them. Being race-global values, they live in the race's bundle, and so
/// the cloud copy carries them with it.
class RaceGameStatsManager : public MonoSingleton<RaceGameStatsManager> {
public:
    static constexpr const char* CycleKey = "RaceBoostCycle";
    static constexpr const char* DataKey = "RaceBoostData";

    /// Loads the boosts once a scene, and clears them when the cycle is not theirs.
    void Init(int currentCycleIndex);
    bool IsInitialized() const { return _isInitialized; }

    float GetBoostValue(RaceBoostType type);
    /// Nothing in the game asks yet; tests do.
    bool HasBoost(RaceBoostType type) { return GetBoostValue(type) > 0; }
    /// None is ignored.
    void AddBoost(RaceBoostType type, float value);
    void ApplyPackBoosts(const std::vector<RaceShopPackBoost>& boosts);
    /// 1 plus the extra coins' percentage.
    float GetCoinMultiplier();

private:
    /// Before the leaderboard names a cycle, the race that is on does.
    void EnsureInitialized();
    void Save() const;

    RaceBoosts _activeBoosts;
    int _savedCycleIndex = -1;
    bool _isInitialized = false;
};

}  // namespace qs
