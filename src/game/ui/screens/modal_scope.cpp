/*
 * Hides the tab bar and swaps the currency labels on entry, and undoes on leaving just what entry
 * did.
 */
#include "game/ui/screens/modal_scope.h"

#include "game/core/game_mode.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/navigation/navigation_bar.h"

namespace qs {

void ModalScope::Enter(std::vector<CurrencyType> currencies, LayoutAxisType axis) {
    if (const auto bar = UICollectable::Instance()) {
        // Only the first entry saves the state, so a second one with other currencies cannot
        // overwrite what `Leave` must restore.
        if (!previousCurrencies_) previousCurrencies_ = bar->GetState();
        bar->SetCurrencyLabels(std::move(currencies), axis);
    }
    // Returning before the flag is set keeps `Leave` from showing a bar that was not hidden.
    if (raceTabBar_ == RaceTabBar::Stays && InRaceMode()) return;
    // In a race the main tab bar hands this to the race's.
    if (const auto tabs = NavigationBar::Instance()) tabs->HideNavigationBar();
    hidTabBar_ = true;
}

void ModalScope::Leave() {
    if (const auto previous = std::exchange(previousCurrencies_, std::nullopt)) {
        if (const auto bar = UICollectable::Instance()) bar->Restore(*previous);
    }
    if (!std::exchange(hidTabBar_, false)) return;
    if (const auto tabs = NavigationBar::Instance()) tabs->ShowNavigationBar();
}

}  // namespace qs
