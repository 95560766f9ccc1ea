#include "game/ui/navigation/open_buttons.h"

#include "engine/base/log.h"
#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_shop_panel.h"
#include "game/companions/mounts/mount_transformation_panel_controller.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/game_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/progression/talents/talent_manager.h"
#include "game/race/raids/raids_panel.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

/// Closes the other panels of a page, then opens one.
template <class Panel, class... Others>
void SwitchTo() {
    (Others::Instance()->ClosePanel(), ...);
    Panel::Instance()->OpenPanel();
}

template <int Page>
void OpenRaids() {
    RaidsPanel::Instance()->OpenPanel(Page);
}

bool AreAnyMountActionsAvailable() {
    return MountTransformationPanelController::Instance()->AnyActionableExists() ||
           MountShopPanel::Instance()->AreAnyFreeRewardsClaimable() ||
           MountContentPanelController::Instance()->AreAnyActionsAvailable();
}

}  // namespace

void SubTabBinding::Select(Component& owner, const std::vector<void (*)()>& actions) {
    subMarks_.assign(actions.size(), nullptr);
    for (int i = 0; i < Count(actions); ++i) {
        const auto subTab = NavigationBar::Instance()->GetSubTab(i);
        if (!subTab) {
            Log::Warning("{} has no sub tab {}", owner.node().name, i);
            continue;
        }
        subTab->onSubTabClickedAction = {owner, actions[i]};
        subMarks_[i] = subTab->exclamationMark;
    }
}

void SubTabBinding::ShowBadges(Node& tab, const std::vector<bool>& states) const {
    for (int i = 0; i < Count(subMarks_); ++i) {
        if (subMarks_[i]) subMarks_[i]->ToggleExlamation(states.at(i));
    }
    if (const auto* barTab = tab.Require<NavigationBarTab>()) {
        barTab->exclamationMark->ToggleExlamation(std::ranges::count(states, true) > 0);
    }
}

void CrewPanelOpenButton::Start() {
    isMountFeatureUnlocked = Extentions::IsFeatureUnlocked(FeatureType::Mounts);
    HandleExclamation();
    const auto refreshOn = [this](auto&... events) {
        (events.Add(this, &CrewPanelOpenButton::HandleExclamation), ...);
    };
    GameManager& game = *GameManager::Instance();
    refreshOn(game.OnTimedOfferPurchased, game.OnMountLevelUpgraded, game.OnMountPanelQuickLevelUpPressed,
              game.OnMountPanelLevelUpPressed, game.OnMountChestOpened, game.OnPetUpgraded, game.OnFundRewardClaimed,
              game.OnCurrencyCountChanged);
}

void CrewPanelOpenButton::HandleSelectState(bool isSelected) {
    if (!isSelected) return binding_.Deselect();
    binding_.Select(*this, {SwitchTo<HeroesPanel, PetsPanelManager, MountPanelManager>,
                            SwitchTo<PetsPanelManager, HeroesPanel, MountPanelManager>,
                            SwitchTo<MountPanelManager, HeroesPanel, PetsPanelManager>});
    HandleExclamation();
}

void CrewPanelOpenButton::HandleExclamation() {
    if (GameManager::GetGameState() != GameState::StandBy) return;
    binding_.ShowBadges(node(), {false, PetsPanelManager::Instance()->AreAnyActionsAvailable(),
                                 isMountFeatureUnlocked && AreAnyMountActionsAvailable()});
}

void GearPanelOpenButton::HandleSelectState(bool isSelected) {
    if (!isSelected) return binding_.Deselect();
    binding_.Select(*this, {SwitchTo<GearPanel, TalentManager, ArtifactPanelManager>,
                            SwitchTo<TalentManager, GearPanel, ArtifactPanelManager>,
                            SwitchTo<ArtifactPanelManager, GearPanel, TalentManager>});
    HandleExclamation();
}

void GearPanelOpenButton::HandleExclamation() {
    binding_.ShowBadges(
        node(), {GearPanel::Instance()->AreAnyActionsAvailable(), TalentManager::Instance()->AreAnyActionsAvailable(),
                 ArtifactPanelManager::Instance()->AreAnyActionsAvailable()});
}

void EventsPanelOpenButton::HandleSelectState(bool isSelected) {
    if (!isSelected) return binding_.Deselect();
    binding_.Select(*this, {OpenRaids<0>, OpenRaids<1>});
    HandleExclamation();
}

void EventsPanelOpenButton::HandleExclamation() {
    const auto raids = RaidsPanel::Instance();
    binding_.ShowBadges(node(), {raids->AreAnyRaidsAvailable(), raids->AreAnyChallengesAvailable()});
}

}  // namespace qs
