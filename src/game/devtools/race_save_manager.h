#pragma once

#include <array>
#include <string_view>

#include "game/devtools/race_save_rules.h"

namespace qs {

/// Shows the race's stored state as entries or raw JSON, and writes edits back through the race storage's own import,
/// so that the game sees them at once.
class RaceSaveManager {
public:
    static constexpr std::array<std::string_view, 12> KnownLegacyRaceKeys = {
        "Velmora.Race.RunState.BundleV1",
        "Velmora.Race.ActiveStableId",
        "Velmora.Race.ActiveCycleIndex",
        "Velmora.Race.EventSeenV2",
        "Velmora.Race.Energy.StateV1",
        "Velmora.Race.Leaderboard.PendingRewardPopup",
        "Velmora.Race.Leaderboard.RewardCandidate",
        "RaceBoostData",
        "RaceBoostCycle",
        "RaceCurrentChapterIndex",
        "RaceEnergyCount",
        "RaceCoinCount"};

    devtools::RaceSaveView view;

    void RefreshFromPrefs();
    void ApplyToPrefs();
    /// False, changing nothing, when the raw text does not read as a bundle.
    bool TryImportRawJson();
    bool TryFormatRawJson(bool prettyPrint);
    void ClearAllRacePrefs();

private:
    static void Import(const RaceScopeStoragePayload& payload);
    static void SavePrefsAndTormalisStorage();
    static void RefreshRaceEra();
};

}  // namespace qs
