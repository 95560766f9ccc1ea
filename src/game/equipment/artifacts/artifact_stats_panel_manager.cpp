#include "game/equipment/artifacts/artifact_stats_panel_manager.h"

#include "game/equipment/artifacts/artifact_save_manager.h"

namespace qs {

float ArtifactStatsPanelManager::GetTotalArtifactStarLevelEffectValue() const {
    const auto save = ArtifactSaveManager::Instance();
    return save ? TotalStarLevelEffectValue(Artifacts(), save->Collection()) : 0;
}

ArtifactRunBonuses ArtifactStatsPanelManager::GetRunBonuses() const {
    const auto save = ArtifactSaveManager::Instance();
    if (!save) return {};
    const auto stats = GameplayStatsManager::Instance();
    const StatReader reader = [stats](GameplayStatType type) { return stats ? stats->GetStat(type) : 0; };
    return ArtifactBonusesOf(Artifacts(), save->Collection(), reader);
}

}  // namespace qs
