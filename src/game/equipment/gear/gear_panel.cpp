#include "game/equipment/gear/gear_panel.h"

#include "engine/storage/record.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/equipment/gear/gear_inspection_panel.h"
#include "game/equipment/gear/gear_look_up_panel.h"
#include "game/equipment/gear/gear_merge_panel.h"
#include "game/equipment/gear/gear_page.h"
#include "game/equipment/gear/gear_tutorial.h"
#include "game/persistence/saved_keys.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/levels/run_progress.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/navigation/open_buttons.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

bool CarriesGear() { return GameManager::Instance()->UsesRaceCarryOverMetaSystems(); }

// The cloud copy has never carried the gear, and carries the tutorial only where it holds it already.
const SavedKey SavedKeys[] = {
    SavedKey::DeviceOnly(GearPanel::SaveKey),
    SavedKey::Carried(
        {"GearMechanicOnboarded", std::string(GearPanel::OnboardingSaveKey), 0, CloudWritePolicy::ExistingOnly}),
};

}  // namespace

void GearPanel::Init() {
    Collection();
    GiveBonusesToPlayer();
    GameManager& game = *GameManager::Instance();
    game.OnGearEquipped.Add(this, &GearPanel::HandleOnGearChanged);
    game.OnGearUnequipped.Add(this, &GearPanel::HandleOnGearChanged);
    game.OnGearUpgraded.Add(this, &GearPanel::HandleOnGearChanged);
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Gear);
    if (unlock && unlock->unlockedEraIndex == CurrentEraIndex())
        game.OnChapterUnlocksSequenceFinished.Add(this, &GearPanel::OnboardGearMechanic);
}

void GearPanel::OnboardGearMechanic() {
    if (Prefs::GetInt(OnboardingSaveKey) != 1) StartRoutine(RunGearTutorial(this));
}

void GearPanel::OpenPanel() {
    if (!GameManager::Instance()->UsesNormalMetaSystems()) return;
    isPanelOpen = true;
    Page().Open();
}

void GearPanel::ClosePanel() {
    if (!std::exchange(isPanelOpen, false)) return;
    if (mergePanel_ && mergePanel_->IsOpen()) mergePanel_->ClosePanel();
    page_->Close();
}

GearPage& GearPanel::Page() {
    if (!page_) page_ = Instantiate(BuildGearPage, *UIManager::Instance()->panelsPanel);
    return *page_;
}

GearInspectionPanel& GearPanel::InspectionPanel() {
    if (!inspectionPanel_) inspectionPanel_ = Instantiate(BuildGearInspectionPanel, *UIManager::Instance()->popupPanel);
    return *inspectionPanel_;
}

GearLookUpPanel& GearPanel::LookUpPanel() {
    if (!lookUpPanel_) lookUpPanel_ = Instantiate(BuildGearLookUpPanel, *UIManager::Instance()->popupPanel);
    return *lookUpPanel_;
}

GearMergePanel& GearPanel::MergePanel() {
    if (!mergePanel_) mergePanel_ = Instantiate(BuildGearMergePanel, *UIManager::Instance()->panelsPanel);
    return *mergePanel_;
}

bool GearPanel::AreAnyActionsAvailable() const {
    return Extentions::IsFeatureUnlocked(FeatureType::Gear) && (CheckMergable() || IsAnyGearUpgradable());
}

GearCollection& GearPanel::Collection() const {
    if (!isLoaded_) LoadGears();
    return gear_;
}

const GearCollection& GearPanel::Gear() const { return Collection(); }

void GearPanel::LoadGears() const {
    gear_ = GearCollection(Config().gearDatas.Rows());
    gear_.Load(LoadRecord<GearSaveData>(SaveKey));
    isLoaded_ = true;
}

void GearPanel::SaveGears() {
    SaveRecord(SaveKey, Collection().ToRecord());
    HandleGearBoxes();
}

void GearPanel::HandleGearBoxes() {
    if (page_ && isPanelOpen) {
        Collection().SortByRarity();
        page_->HandleGearBoxes();
        page_->HandleExclamations();
    }
    const auto tab = GearPanelOpenButton::Instance();
    if (tab && GameManager::Instance()->isGameInitialized) tab->HandleExclamation();
}

const GearRartiyTypePair* GearPanel::GetEquippedGearData(GearType type) const {
    return CarriesGear() ? Gear().GetEquippedGear(type) : nullptr;
}

std::vector<int> GearPanel::GetEquippedGearsIDs() const {
    return CarriesGear() ? Gear().GetEquippedGearsIDs() : std::vector<int>{};
}

std::vector<SetBonus> GearPanel::GetEquippedSetBonuses() const {
    return CarriesGear() ? Gear().GetEquippedSetBonuses(Config().setBonuses.Rows()) : std::vector<SetBonus>{};
}

bool GearPanel::IsAnyGearUpgradable() const {
    const auto currencies = CurrencyManager::Instance();
    return currencies && Gear().IsAnyGearUpgradable(currencies->GetCurrencyCount(CurrencyType::GearStone));
}

GearRartiyTypePair& GearPanel::AddGear(GearRartiyTypePair gear) {
    bool equippedBetter = false;
    GearRartiyTypePair& added = Collection().AddGear(gear, &equippedBetter);
    SaveGears();
    if (equippedBetter) GameManager::Instance()->OnGearEquipped.Invoke();
    return added;
}

void GearPanel::EquipGear(GearRartiyTypePair& gear) {
    Collection().EquipGear(gear);
    SaveGears();
    GameManager::Instance()->OnGearEquipped.Invoke();
}

void GearPanel::UnequipGear(GearRartiyTypePair& gear) {
    Collection().UnequipGear(gear);
    SaveGears();
    GameManager::Instance()->OnGearUnequipped.Invoke();
}

void GearPanel::UnequipAllGear() {
    Collection().UnequipAllGear();
    SaveGears();
    GameManager::Instance()->OnGearUnequipped.Invoke();
}

void GearPanel::IncrementLevelOfType(GearType type) {
    Collection().IncrementLevelOfType(type);
    SaveGears();
    GameManager::Instance()->OnGearUpgraded.Invoke();
}

bool GearPanel::MergeItems(GearRartiyTypePair* baseGear, const std::vector<GearRartiyTypePair*>& additiveGears) {
    if (!Collection().MergeItems(baseGear, additiveGears)) return false;
    SaveGears();
    GameManager::Instance()->OnItemMerged.Invoke(1);
    return true;
}

void GearPanel::MergeAllMergableGears() {
    const auto made = Collection().MergeAllMergableGears();
    if (made.empty()) return;
    SaveGears();
    std::vector<GrantedItem> shown;
    for (const auto& [data, rarity] : made)
        if (data) shown.push_back(GrantedItem::Gear(data->gearID, rarity));
    RewardsPanel::Instance()->DisplayRewards(shown);
    GameManager::Instance()->OnItemMerged.Invoke(Count(made));
}

void GearPanel::HandleOnGearChanged() { GiveBonusesToPlayer(); }

void GearPanel::GiveBonusesToPlayer() const {
    const GearRunStats stats = CarriesGear() ? RunStatsOf(Gear().EquippedStatSums()) : GearRunStats{};
    const auto weapons = WeaponStack::Instance();
    const auto troops = TroopManager::Instance();
    if (!weapons || !troops) return;
    weapons->gearDamageMultiplier = stats.gearDamageMultiplier;
    troops->SetDamage(false);
    if (const auto damagables = DamagableManager::Instance())
        damagables->SetDamageFactor(stats.damageMultiplicationFactor);
    troops->gearFireRateBonus = stats.gearFireRateBonus;
    troops->SetFireRate();
    ShooterProperties& shooter = troops->gearShooterProperties;
    shooter.critDamageMultiplier = stats.critDamageMultiplier;
    shooter.critChance = stats.critChance;
    shooter.multiShotChance = stats.multiShotChance;
    shooter.multiShotCount = stats.multiShotCount;
    troops->ChangeAllTroopBulletProperties();
    troops->gearTroopCount = stats.gearTroopCount;
    troops->InitializeInitialTroops();
}

}  // namespace qs
