#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(run/player): everything.
class GMPlayer : public MonoSingleton<GMPlayer> {
public:
    void Init() {}
};

}  // namespace qs
