#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(race/event): everything.
class RaceEventManager : public MonoSingleton<RaceEventManager> {
public:
    void Init() {}
};

}  // namespace qs
