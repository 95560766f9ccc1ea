#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/blessings): everything.
class BlessingManager : public MonoSingleton<BlessingManager> {
public:
    void Init() {}
};

}  // namespace qs
