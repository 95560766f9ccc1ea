/*
 * Ties the tabs that have several panels to their sub pages and keeps the badges up to date.
 * Selecting a tab binds the bar's sub tabs to that page and remembers their marks; deselecting it
 * forgets the marks. Each refresh asks the sub pages afresh whether they have something to do,
 * then sets the marks held and the badge of the tab. The three buttons share this through
 * SubTabBinding and differ in when they refresh.
 */
#include "game/ui/navigation/open_buttons.h"

#include "engine/base/log.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/game_mode.h"
#include "game/core/util/feature_gate.h"
#include "game/ui/navigation/navigation_bar_tab.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

const std::vector<SubPage>& SubPagesOf(int page) { return NavigationBar::Instance()->pages.SubPagesOf(page); }

}  // namespace

void SubTabBinding::Select(Component& owner) {
    const auto& subPages = SubPagesOf(page_);
    // A slot stays null where the bar has no such sub tab. ShowBadges skips it, and the other
    // marks keep the index of their sub page.
    subMarks_.assign(subPages.size(), nullptr);
    for (int i = 0; i < Count(subPages); ++i) {
        const auto subTab = NavigationBar::Instance()->GetSubTab(i);
        if (!subTab) {
            Log::Warning("{} has no sub tab {}", owner.node().name, i);
            continue;
        }
        // Assigning replaces the action that the sub tab had before. The page and index are
        // copied, so a tap opens what was bound here.
        subTab->onSubTabClickedAction = {owner,
                                         [page = page_, i] { NavigationBar::Instance()->pages.OpenSubPage(page, i); }};
        subMarks_[i] = subTab->exclamationMark;
    }
}

void SubTabBinding::NoteUnlockedFeatures() {
    // Clearing first lets this run again without appending a second set. The result is a snapshot:
    // a feature unlocked later counts only after another call.
    unlocked_.clear();
    for (const SubPage& subPage : SubPagesOf(page_)) {
        unlocked_.push_back(!subPage.unlockedBy || Extentions::IsFeatureUnlocked(*subPage.unlockedBy));
    }
}

void SubTabBinding::ShowBadges(Node& tab) const {
    const auto& subPages = SubPagesOf(page_);
    std::vector<bool> states;
    for (int i = 0; i < Count(subPages); ++i) {
        // A sub page without unlockedBy always counts as open. One that has it counts as locked
        // until NoteUnlockedFeatures has covered its index.
        const bool isUnlocked = !subPages[i].unlockedBy || (i < Count(unlocked_) && unlocked_[i]);
        states.push_back(isUnlocked && subPages[i].hasActions && subPages[i].hasActions());
    }
    // After Deselect there are no marks, so only the badge of the tab changes. While selected,
    // states of {false, true, false} light the second mark and the tab's badge.
    for (int i = 0; i < Count(subMarks_); ++i) {
        if (subMarks_[i]) subMarks_[i]->ToggleExlamation(states.at(i));
    }
    if (const auto* barTab = tab.Require<NavigationBarTab>()) {
        barTab->exclamationMark->ToggleExlamation(std::ranges::count(states, true) > 0);
    }
}

void CrewPanelOpenButton::Start() {
    // This must come before the first refresh, which would otherwise treat each sub page tied to a
    // feature as locked.
    binding_.NoteUnlockedFeatures();
    HandleExclamation();
    const auto refreshOn = [this](auto&... events) {
        (events.Add(this, &CrewPanelOpenButton::HandleExclamation), ...);
    };
    refreshOn(TheEvents<CurrencyEvents>().OnTimedOfferPurchased, TheEvents<CompanionEvents>().OnMountLevelUpgraded,
              TheEvents<CompanionEvents>().OnMountPanelQuickLevelUpPressed,
              TheEvents<CompanionEvents>().OnMountPanelLevelUpPressed, TheEvents<CompanionEvents>().OnMountChestOpened,
              TheEvents<CompanionEvents>().OnPetUpgraded, TheEvents<QuestEvents>().OnFundRewardClaimed,
              TheEvents<CurrencyEvents>().OnCurrencyCountChanged);
}

void CrewPanelOpenButton::HandleSelectState(bool isSelected) {
    if (!isSelected) return binding_.Deselect();
    binding_.Select(*this);
    HandleExclamation();
}

void CrewPanelOpenButton::HandleExclamation() {
    // In any other state the badges stay as they were, and the events bound in Start cost no
    // checks of the sub pages.
    if (CurrentGameState() != GameState::StandBy) return;
    binding_.ShowBadges(node());
}

void GearPanelOpenButton::HandleSelectState(bool isSelected) {
    if (!isSelected) return binding_.Deselect();
    binding_.Select(*this);
    HandleExclamation();
}

void GearPanelOpenButton::HandleExclamation() { binding_.ShowBadges(node()); }

void EventsPanelOpenButton::HandleSelectState(bool isSelected) {
    if (!isSelected) return binding_.Deselect();
    binding_.Select(*this);
    HandleExclamation();
}

void EventsPanelOpenButton::HandleExclamation() { binding_.ShowBadges(node()); }

}  // namespace qs
