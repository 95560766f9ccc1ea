#pragma once

#include "game/core/currency/currency_type.h"
#include "game/core/mono_singleton.h"

namespace qs {

// TODO(ui/rewards): everything.
class RewardsPanel : public MonoSingleton<RewardsPanel> {
public:
    void DisplayReward(CurrencyType /*currencyType*/, int /*quantity*/) {}
};

}  // namespace qs
