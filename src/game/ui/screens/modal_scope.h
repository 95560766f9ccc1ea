#pragma once

#include <optional>
#include <vector>

#include "game/core/currency/currency_type.h"
#include "game/ui/currency/ui_collectable.h"

namespace qs {

/// What a popup changes around itself while it is open: the tab bar slides away, and the currency bar shows the
/// popup's currencies. Entering twice, or leaving twice, is harmless.
class ModalScope {
public:
    void Enter(std::vector<CurrencyType> currencies);
    void Leave();

private:
    std::optional<CurrencyBarState> previousCurrencies_;
};

}  // namespace qs
