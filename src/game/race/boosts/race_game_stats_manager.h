#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The boosts of the current race.
// TODO(race/boosts): the boosts and their save. Only tests set `coinMultiplier`.
class RaceGameStatsManager : public MonoSingleton<RaceGameStatsManager> {
public:
    float coinMultiplier = 1;

    float GetCoinMultiplier() const { return coinMultiplier; }
};

}  // namespace qs
