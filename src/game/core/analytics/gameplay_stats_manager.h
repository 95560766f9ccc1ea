#pragma once

#include <array>
#include <boost/describe.hpp>

#include "game/core/mono_singleton.h"

namespace qs {

enum class GameplayStatType { LevelFinished, WeaponCrafted, BreakableObstacleBroken, Count };
BOOST_DESCRIBE_ENUM(GameplayStatType, LevelFinished, WeaponCrafted, BreakableObstacleBroken)

/// Lifetime counters, shared by all game modes, which artifacts turn into bonuses.
class GameplayStatsManager : public MonoSingleton<GameplayStatsManager> {
public:
    void Init();
    /// Stops counting, and saves.
    /// Nothing in the game calls it yet: the counters are saved as they change.
    void Dispose();

    int GetStat(GameplayStatType statType) const;
    /// These three are shorthands for tools; nothing in the game calls them, as the artifacts ask `GetStat`.
    int LevelFinishedCount() const { return GetStat(GameplayStatType::LevelFinished); }
    int WeaponCraftedCount() const { return GetStat(GameplayStatType::WeaponCrafted); }
    int BreakableObstacleBrokenCount() const { return GetStat(GameplayStatType::BreakableObstacleBroken); }

    /// Counters only rise, and stop at the largest int.
    void IncrementStat(GameplayStatType statType, int amount = 1, bool autoSaveOnChange = true);
    /// Zeroes and stores the statistics, for tools and tests; nothing in the game calls it.
    void ResetStats();
    void Load();
    void Save() const;

private:
    std::array<int, static_cast<int>(GameplayStatType::Count)> statValues_{};
};

}  // namespace qs
