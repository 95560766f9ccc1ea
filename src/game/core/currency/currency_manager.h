#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(core/currency): everything.
class CurrencyManager : public MonoSingleton<CurrencyManager> {
public:
    void Init() {}
};

}  // namespace qs
