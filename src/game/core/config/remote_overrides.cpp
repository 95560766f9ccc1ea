/*
 * Writes the remote configuration's values over a GameConfig in place. Records arrive as JSON text
 * through OverrideRecord, while single values are read with the present one as fallback. The
 * switch for early unlocks changes the unlock table, the tutorials and the Tower raid together, so
 * that they agree on the era.
 */
#include "game/core/config/remote_overrides.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/core/config/feature_unlock.h"
#include "game/core/config/raid_data.h"
#include "game/core/game_config.h"
#include "services/publisher/remote_config.h"

namespace qs {
namespace {

/// A feature that can be opened early, by its position in the unlock table.
struct EarlyUnlock {
    FeatureType feature;
    int position;
    int eraIndex;
};
// The position picks the row of featureUnlockDatas without a look at its featureType, so the
// table's order has to match. With the switch on, row 6 opens in era 4 and row 7 in era 6.
constexpr EarlyUnlock EarlyUnlocks[] = {{FeatureType::Pet, 6, 4}, {FeatureType::Mounts, 7, 6}};
constexpr int EarlyTowerEra = 4;
constexpr int TowerEra = 10;

template <class Record>
void OverrideRecord(const char* key, Record& record) {
    const std::string text = RemoteConfig::GetString(key, "");
    if (text.empty()) return;
    try {
        // Parsing ends before the assignment starts, so text that fails with a JsonError leaves
        // the old record whole.
        record = ParseJson<Record>(text);
    } catch (const JsonError& error) {
        Log::Warning("The remote value of \"{}\" cannot be read and is ignored: {}", key, error.what());
    }
}

void UnlockEarly(GameConfig& config, const EarlyUnlock& unlock) {
    if (HasIndex(config.featureUnlockDatas, unlock.position)) {
        config.featureUnlockDatas[unlock.position].unlockedEraIndex = unlock.eraIndex;
    }
    auto& tutorials = config.onboardingRequierements;
    // The tutorial is found by feature, not by position, and only the first match moves. Its level
    // within the era stays as it was.
    const auto tutorial = std::ranges::find(tutorials, unlock.feature, &OnboardingRequierements::featureType);
    if (tutorial != tutorials.end()) tutorial->chapterIndex = unlock.eraIndex;
}

void ApplyFeatureUnlocks(GameConfig& config, bool early) {
    if (early) {
        Log::Info("Early Feature Unlocks are enabled via Remote Config.");
        for (const EarlyUnlock& unlock : EarlyUnlocks) UnlockEarly(config, unlock);
    }
    const auto tower = std::ranges::find(config.raidDatas, RaidType::Tower, &RaidData::raidType);
    // Written in both cases, so the era given in the raid table never lasts past this call: it
    // becomes 4 with the switch on and 10 with it off.
    if (tower != config.raidDatas.end()) tower->unlockedEraIndex = early ? EarlyTowerEra : TowerEra;
}

}  // namespace

void SetUpRemoteConfig(GameConfig& config) {
    OverrideRecord("skarvens_card_basic_settings_v2", config.basicSkarvensCardData);
    OverrideRecord("skarvens_card_premium_settings_v2", config.premiumSkarvensCardData);
    OverrideRecord("diamond_card_basic_settings", config.basicDiamondCardData);
    OverrideRecord("diamond_card_premium_settings", config.premiumDiamondCardData);
    OverrideRecord("prestige_card_basic_settings", config.basicPrestigeCardData);
    OverrideRecord("prestige_card_premium_settings", config.premiumPrestigeCardData);
    OverrideRecord("energy_card_basic_settings", config.basicEnergyCardData);
    OverrideRecord("energy_card_premium_settings", config.premiumEnergyCardData);
    config.debuggerEnabled = RemoteConfig::GetBool("debugger_enabled", config.debuggerEnabled);
    OverrideRecord("ad_settings", config.adSettings);
    OverrideRecord("energy_settings", config.energySettings);
    OverrideRecord("chapter_configurations", config.chapterSettings);
    ApplyFeatureUnlocks(config, RemoteConfig::GetBool("early_feature_unlocks_enabled", false));
    config.serverTimeSecondsOffset = RemoteConfig::GetInt("servertime_seconds_offset", config.serverTimeSecondsOffset);
    config.raceLeaderboardTournamentId = RemoteConfig::GetInt("race_tournament_id", config.raceLeaderboardTournamentId);
}

}  // namespace qs
