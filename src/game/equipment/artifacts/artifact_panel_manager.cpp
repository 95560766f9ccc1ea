/*
 * Owns the artifacts' page, chest panel and reveal, and writes the artifacts' bonuses into the
 * run. The three screens are built on first use and kept, so callers go through the accessors,
 * while code that must not build a screen tests the stored reference instead. The first OpenPanel
 * wires buttons and events once; after that, an unlock or a star leads to HandleOnArtifactChanged,
 * which writes the bonuses anew. Outside the normal mode the panel does not open, and neutral
 * bonuses are written.
 */
#include "game/equipment/artifacts/artifact_panel_manager.h"

#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/equipment/artifacts/artifact_chest_panel.h"
#include "game/equipment/artifacts/artifact_chest_reveal.h"
#include "game/equipment/artifacts/artifact_chest_save_manager.h"
#include "game/equipment/artifacts/artifact_page.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/equipment/artifacts/artifact_sets_manager.h"
#include "game/equipment/artifacts/artifact_shop_panel.h"
#include "game/equipment/artifacts/artifact_stats_panel_manager.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/levels/run_progress.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/navigation/open_buttons.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

bool ArtifactPanelManager::AreArtifactsOpen() {
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Artifacts);
    // Without an unlock entry the artifacts stay closed. The era itself counts: with an index of
    // 2, they open on reaching era index 2.
    return unlock && CurrentEraIndex() >= unlock->unlockedEraIndex;
}

Color ArtifactPanelManager::GetArtifactColorByRarity(Rarity rarity) {
    return ColorOf(Artifacts().rarityColors, rarity);
}

void ArtifactPanelManager::Init() {
    // The save has to be loaded before the bonuses below are computed from it.
    if (GameManager::Instance()->UsesNormalMetaSystems()) ArtifactSaveManager::Instance()->Init();
    GiveBonusesToPlayer();
}

ArtifactPage& ArtifactPanelManager::Page() {
    if (!page_) page_ = Instantiate(BuildArtifactPage, *UIManager::Instance()->panelsPanel);
    return *page_;
}

ArtifactChestPanelManager& ArtifactPanelManager::ChestPanel() {
    if (!chestPanel_) chestPanel_ = Instantiate(BuildArtifactChestPanel, *UIManager::Instance()->popupPanel);
    return *chestPanel_;
}

ArtifactChestAnimationController& ArtifactPanelManager::Reveal() {
    if (!reveal_) reveal_ = Instantiate(BuildArtifactChestReveal, *UIManager::Instance()->popupPanel);
    return *reveal_;
}

void ArtifactPanelManager::OpenPanel() {
    if (!GameManager::Instance()->UsesNormalMetaSystems()) return;
    // Runs before the check for an open panel, so opening the page again while the chests are
    // showing closes them and returns to the page.
    if (chestPanel_) chestPanel_->ClosePanel();
    if (isPanelOpen) return;
    isPanelOpen = true;
    // Sets the flag and tests its old value in one step, so InitOnce runs on the first opening
    // alone. It also comes before Page().Open(), which refreshes the sets that InitOnce hands
    // over.
    if (!std::exchange(_isInitializeOnce, true)) InitOnce();
    Page().Open();
    HandleUpdateExclamationMarks();
}

void ArtifactPanelManager::ClosePanel() {
    if (!std::exchange(isPanelOpen, false)) return;
    if (chestPanel_) chestPanel_->ClosePanel();
    // Needs no null check: isPanelOpen was true, and OpenPanel sets it and then builds the page.
    page_->Close();
}

void ArtifactPanelManager::HandleUpdateExclamationMarks() {
    // Reads page_ directly, because Page() would build the page just to update a badge.
    if (!page_ || GameManager::GetGameState() != GameState::StandBy) return;
    const auto chests = ArtifactChestSaveManager::Instance();
    page_->openChestButtonExclamationMark->ToggleExlamation(chests && chests->CheckForAnyOpenableChest());
    const auto shop = ArtifactShopPanel::Instance();
    page_->shopButtonExclamationMark->ToggleExlamation(shop && shop->AreAnyFreeRewardsClaimable());
}

void ArtifactPanelManager::RefreshSets() {
    if (page_) ArtifactSetsManager::Instance()->Init();
}

void ArtifactPanelManager::InitOnce() {
    GameManager& game = *GameManager::Instance();
    ArtifactSetsManager& sets = *ArtifactSetsManager::Instance();
    sets.artifactItemSetControllers = Page().sets;
    sets.Init();
    ChestPanel().Init();
    Reveal();
    // Added here and not at each opening, since a second handler would open the chest panel twice
    // per tap.
    Page().openChestPanelButton->onClickBound.Add(this, [this] { ChestPanel().OpenPanel(); });
    Page().shopButton->onClickBound.Add(this, [] { ArtifactShopPanel::Instance()->OpenPanel(); });
    game.OnCurrencyCountChanged.Add(this, &ArtifactPanelManager::HandleUpdateExclamationMarks);
    game.OnArtifactStarUpItem.Add(this, &ArtifactPanelManager::HandleOnArtifactChanged);
    game.OnArtifactUnlockedItem.Add(this, &ArtifactPanelManager::HandleOnArtifactChanged);
}

void ArtifactPanelManager::HandleOnArtifactChanged() {
    GiveBonusesToPlayer();
    const auto tab = GearPanelOpenButton::Instance();
    if (tab && GameManager::Instance()->isGameInitialized) tab->HandleExclamation();
}

// The era check comes first, so cards or chests already held raise no badge early. One openable
// chest is enough to skip the search through the artifacts.
bool ArtifactPanelManager::AreAnyActionsAvailable() const {
    const auto save = ArtifactSaveManager::Instance();
    if (!AreArtifactsOpen() || !save) return false;
    const auto chests = ArtifactChestSaveManager::Instance();
    if (chests && chests->CheckForAnyOpenableChest()) return true;
    ArtifactCollection& collection = save->Collection();
    const int starDust = Balance(CurrencyType::StarDust);
    return std::ranges::any_of(Artifacts().artifacts, [&](const ArtifactItemDataSO& artifact) {
        return CheckIsThereItemAction(artifact, collection.GetOrCreateSaveItem(artifact.artifactId), starDust);
    });
}

void ArtifactPanelManager::GiveBonusesToPlayer() const {
    const auto weapons = WeaponStack::Instance();
    const auto troops = TroopManager::Instance();
    const auto currencies = CurrencyManager::Instance();
    // The three holders are written together or not at all, so a call that comes before they exist
    // has no effect.
    if (!weapons || !troops || !currencies) return;
    const bool isNormal = GameManager::Instance()->UsesNormalMetaSystems();
    // In the normal mode before the artifacts' era, the holders keep the values they have. Outside
    // that mode the code goes on, so that neutral values replace earlier bonuses.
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
    // Follows the new multiplier, so that the income is handled with it and not with the previous
    // one.
    currencies->HandleBaseIncome();
    troops->ChangeAllTroopBulletProperties();
}

}  // namespace qs
