/*
 * A singleton whose Init is empty, so calling it has no effect.
 */
#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(shop/ads): everything.
class DailyLimitedButtonManager : public MonoSingleton<DailyLimitedButtonManager> {
public:
    void Init() {}
};

}  // namespace qs
