#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(run/raids): the giants and the two endings of the hunt.
class GiantManager : public MonoSingleton<GiantManager> {
public:
    void FailHunt() {}
};

}  // namespace qs
