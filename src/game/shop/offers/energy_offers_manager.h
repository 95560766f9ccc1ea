#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(shop/offers): everything.
class EnergyOffersManager : public MonoSingleton<EnergyOffersManager> {
public:
    void Init() {}
};

}  // namespace qs
