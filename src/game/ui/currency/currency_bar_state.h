#pragma once

#include <vector>

#include "game/core/currency/currency_type.h"

namespace qs {

enum class LayoutAxisType { None, Horizontal, Vertical };

/// What the currency bar shows. A panel keeps it when it opens and puts it back when it closes.
struct CurrencyBarState {
    std::vector<CurrencyType> currencies;
    LayoutAxisType layout = LayoutAxisType::Vertical;
};

}  // namespace qs
