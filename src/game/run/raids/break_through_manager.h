#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(run/raids): the two failures, and the wall's strength by battle power.
class BreakThroughManager : public MonoSingleton<BreakThroughManager> {
public:
    void FailBreakThrough() {}
    void FailTimeTravel() {}
};

}  // namespace qs
