#include "game/equipment/artifacts/artifact_panel_manager.h"

#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/equipment/artifacts/artifact_stats_panel_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {
namespace {

bool AreArtifactsOpen() {
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Artifacts);
    const auto chapters = ChapterManager::Instance();
    return unlock && chapters && chapters->CurrentChapterIndex() >= unlock->unlockedEraIndex;
}

}  // namespace

void ArtifactPanelManager::Init() {
    if (GameManager::Instance()->UsesNormalMetaSystems()) ArtifactSaveManager::Instance()->Init();
    GiveBonusesToPlayer();
}

void ArtifactPanelManager::GiveBonusesToPlayer() const {
    const auto weapons = WeaponStack::Instance();
    const auto troops = TroopManager::Instance();
    const auto currencies = CurrencyManager::Instance();
    if (!weapons || !troops || !currencies) return;
    const bool isNormal = GameManager::Instance()->UsesNormalMetaSystems();
    if (isNormal && !AreArtifactsOpen()) return;
    const ArtifactRunBonuses bonuses =
        isNormal ? ArtifactStatsPanelManager::Instance()->GetRunBonuses() : ArtifactRunBonuses{};
    if (!isNormal) {
        if (const auto damagables = DamagableManager::Instance()) damagables->SetDamageFactor(1);
    }
    weapons->artifactDamageMultiplier = bonuses.artifactDamageMultiplier;
    troops->SetDamage(false);
    ShooterProperties& shooter = troops->artifactShooterProperties;
    shooter.critDamageMultiplier = bonuses.critDamageMultiplier;
    shooter.doubleShotChance = bonuses.doubleShotChance;
    shooter.multiShotChance = bonuses.multiShotChance;
    shooter.ricothetChange = bonuses.ricothetChange;
    // Keeps the era's Income upgrade, which the artifacts' factor multiplies.
    currencies->SetArtifactIncomeMultiplier(bonuses.incomeMultiplier);
    currencies->HandleBaseIncome();
    troops->ChangeAllTroopBulletProperties();
}

}  // namespace qs
