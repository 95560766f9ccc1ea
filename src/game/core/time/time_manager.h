#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(core/time): everything.
class TimeManager : public MonoSingleton<TimeManager> {
public:
    void Init() {}
};

}  // namespace qs
