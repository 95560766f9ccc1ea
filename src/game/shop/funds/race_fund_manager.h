#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The fund of the race.
// TODO(shop/funds): the fund and its panel.
class RaceFundManager : public MonoSingleton<RaceFundManager> {
public:
    void CloseRaceFundPanel(bool /*showNavigationBar*/) {}
};

}  // namespace qs
