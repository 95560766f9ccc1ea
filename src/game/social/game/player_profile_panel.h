#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(social/game): everything.
class PlayerProfilePanel : public MonoSingleton<PlayerProfilePanel> {
public:
    void Init() {}
};

}  // namespace qs
