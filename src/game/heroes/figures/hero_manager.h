#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(heroes/figures): everything.
class HeroManager : public MonoSingleton<HeroManager> {
public:
    void Init() {}
};

}  // namespace qs
