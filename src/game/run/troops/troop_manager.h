#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(run/troops): everything.
class TroopManager : public MonoSingleton<TroopManager> {
public:
    void Init() {}
};

}  // namespace qs
