#include "game/ui/screens/modal_scope.h"

#include "game/ui/navigation/navigation_bar.h"

namespace qs {

void ModalScope::Enter(std::vector<CurrencyType> currencies) {
    UICollectable& bar = *UICollectable::Instance();
    if (!previousCurrencies_) previousCurrencies_ = bar.GetState();
    bar.SetCurrencyLabels(std::move(currencies), LayoutAxisType::Vertical);
    if (const auto tabs = NavigationBar::Instance()) tabs->HideNavigationBar();
}

void ModalScope::Leave() {
    const auto previous = std::exchange(previousCurrencies_, std::nullopt);
    if (!previous) return;
    UICollectable::Instance()->Restore(*previous);
    if (const auto tabs = NavigationBar::Instance()) tabs->ShowNavigationBar();
}

}  // namespace qs
