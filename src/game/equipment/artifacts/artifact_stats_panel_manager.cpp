/*
 * Sums what the saved artifact collection gives and opens the detail popup. The sums don't touch
 * the popup, so they can be asked for before it is built; without a save manager they come out as
 * zero or as default bonuses.
 */
#include "game/equipment/artifacts/artifact_stats_panel_manager.h"

#include "game/equipment/artifacts/artifact_page.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

float ArtifactStatsPanelManager::GetTotalArtifactStarLevelEffectValue() const {
    const auto save = ArtifactSaveManager::Instance();
    return save ? TotalStarLevelEffectValue(Artifacts(), save->Collection()) : 0;
}

ArtifactRunBonuses ArtifactStatsPanelManager::GetRunBonuses() const {
    const auto save = ArtifactSaveManager::Instance();
    if (!save) return {};
    const auto stats = GameplayStatsManager::Instance();
    // A missing stats manager makes each stat read 0, so the bonuses can still be computed.
    const StatReader reader = [stats](GameplayStatType type) { return stats ? stats->GetStat(type) : 0; };
    return ArtifactBonusesOf(Artifacts(), save->Collection(), reader);
}

ArtifactDetailPopup& ArtifactStatsPanelManager::Popup() {
    // Built once and reused; this needs the UIManager, while ClosePanel never builds a popup just
    // to close it.
    if (!popup_) popup_ = Instantiate(BuildArtifactDetailPopup, *UIManager::Instance()->popupPanel);
    return *popup_;
}

void ArtifactStatsPanelManager::OpenPanel(int artifactId) { Popup().OpenPanel(artifactId); }

void ArtifactStatsPanelManager::ClosePanel() {
    if (popup_) popup_->ClosePanel();
}

}  // namespace qs
