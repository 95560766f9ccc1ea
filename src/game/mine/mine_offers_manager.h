#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(mine): everything.
class MineOffersManager : public MonoSingleton<MineOffersManager> {
public:
    void Init() {}
};

}  // namespace qs
