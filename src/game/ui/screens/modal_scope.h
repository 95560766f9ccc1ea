#pragma once

#include <optional>
#include <vector>

#include "game/core/currency/currency_type.h"
#include "game/ui/currency/currency_bar_state.h"

namespace qs {

/// What a popup or a page changes around itself while it is open: the tab bar slides away, and the currency bar shows
/// its currencies. Entering twice, or leaving twice, is harmless.
class ModalScope {
public:
    /// During a race its tab bar hides too, unless the page is one of the race's own, which keep it.
    enum class RaceTabBar { Hides, Stays };

    explicit ModalScope(RaceTabBar raceTabBar = RaceTabBar::Hides) : raceTabBar_(raceTabBar) {}

    void Enter(std::vector<CurrencyType> currencies, LayoutAxisType axis = LayoutAxisType::Vertical);
    void Leave();

private:
    RaceTabBar raceTabBar_;
    std::optional<CurrencyBarState> previousCurrencies_;
    bool hidTabBar_ = false;
};

}  // namespace qs
