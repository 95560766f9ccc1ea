/*
 * Owns the gear tab's page and popups, builds each on first use, and passes gear changes on to
 * them. `Init` subscribes to `GearManager`, whose change event drives `HandleGearBoxes`: the page
 * is redrawn only while open, the tab's badge also when it is closed. `isPanelOpen` is set only by
 * `OpenPanel`, which also makes the page.
 */
#include "game/equipment/gear/gear_panel.h"

#include "engine/storage/prefs.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/equipment/gear/gear_inspection_panel.h"
#include "game/equipment/gear/gear_look_up_panel.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/equipment/gear/gear_merge_panel.h"
#include "game/equipment/gear/gear_page.h"
#include "game/equipment/gear/gear_tutorial.h"
#include "game/persistence/saved_keys.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/navigation/open_buttons.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

// The cloud copy carries the tutorial only where it holds it already.
const SavedKey SavedKeys[] = {
    SavedKey::Carried(
        {"GearMechanicOnboarded", std::string(GearPanel::OnboardingSaveKey), 0, CloudWritePolicy::ExistingOnly}),
};

}  // namespace

// The tutorial is hooked up only if the current era is the unlocking one when this runs; in any
// other era the sequence's end starts nothing.
void GearPanel::Init() {
    GearManager::Instance()->OnChanged.Add(this, &GearPanel::HandleGearBoxes);
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Gear);
    if (unlock && unlock->unlockedEraIndex == CurrentEraIndex())
        GameManager::Instance()->OnChapterUnlocksSequenceFinished.Add(this, &GearPanel::OnboardGearMechanic);
}

void GearPanel::OnboardGearMechanic() {
    // A stored 1 means the tutorial is done. It is only read here, not written.
    if (Prefs::GetInt(OnboardingSaveKey) != 1) StartRoutine(RunGearTutorial(this));
}

void GearPanel::OpenPanel() {
    if (!GameManager::Instance()->UsesNormalMetaSystems()) return;
    isPanelOpen = true;
    Page().Open();
}

void GearPanel::ClosePanel() {
    // The exchange makes a repeated close do nothing. Past it `page_` is set, because the flag is
    // raised only together with making the page.
    if (!std::exchange(isPanelOpen, false)) return;
    // Tests the member and does not call `MergePanel()`, which would build the panel just to close
    // it.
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
    const GearManager& gear = *GearManager::Instance();
    return Extentions::IsFeatureUnlocked(FeatureType::Gear) && (gear.CheckMergable() || gear.IsAnyGearUpgradable());
}

void GearPanel::HandleGearBoxes() {
    // A closed page is skipped, as opening refills it. The sort comes first, so the page reads the
    // pieces with the rarest in front.
    if (page_ && isPanelOpen) {
        GearManager::Instance()->SortByRarity();
        page_->HandleGearBoxes();
        page_->HandleExclamations();
    }
    const auto tab = GearPanelOpenButton::Instance();
    if (tab && GameManager::Instance()->isGameInitialized) tab->HandleExclamation();
}

}  // namespace qs
