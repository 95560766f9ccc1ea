#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class Text;

/// The large count of the run's coins, shown at a skill purchase area.
class CoinCountIndicator final : public MonoSingleton<CoinCountIndicator> {
public:
    Ref<Text> coinCountText;

    void SetCoinCount(int count);
    void Show();
    void Hide();
    /// Blinks red five times.
    void IndicateRed();
};

CoinCountIndicator& BuildCoinCountIndicator(Node& layer);

}  // namespace qs
