#pragma once

#include "engine/base/ordered_map.h"
#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"
#include "game/race/raids/raid_data.h"

namespace qs {

// TODO(race/raids): everything.
class RaidsPanel : public MonoSingleton<RaidsPanel> {
public:
    void Init() {}
    void OpenPanel(int /*pageIndex*/) {}
    void ClosePanel() {}
    bool AreAnyRaidsAvailable() const { return false; }
    bool AreAnyChallengesAvailable() const { return false; }
    int GetRecommendedBattlePower(RaidType /*raidType*/) const { return 1; }
    int GetRaidDifficultyLevel(RaidType /*raidType*/) const { return 0; }
    OrderedMap<CurrencyType, int> GetRaidRewards(RaidType /*raidType*/, int /*difficulty*/) const { return {}; }
    void IncrementRaidDifficultyLevel(RaidType /*raidType*/) {}
    void UseRaidTicket(RaidType /*raidType*/) {}
};

}  // namespace qs
