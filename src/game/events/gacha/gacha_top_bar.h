#pragma once

#include <optional>
#include <vector>

#include "game/ui/currency/ui_collectable.h"

namespace qs {

/// The currencies that a panel over the draw panel shows on the top bar, and puts back as they were when it closes.
/// Unlike a popup of its own, it leaves the tab bar hidden under the draw panel.
class GachaTopBar {
public:
    void Show(std::vector<CurrencyType> currencies) {
        UICollectable& bar = *UICollectable::Instance();
        if (!previous_) previous_ = bar.GetState();
        bar.SetCurrencyLabels(std::move(currencies), LayoutAxisType::Horizontal);
    }
    /// Only what this opening remembered.
    void Restore() {
        if (const auto previous = std::exchange(previous_, std::nullopt)) UICollectable::Instance()->Restore(*previous);
    }

private:
    std::optional<CurrencyBarState> previous_;
};

}  // namespace qs
