#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/incremental): everything.
class IncrementalManager : public MonoSingleton<IncrementalManager> {
public:
    void Init() {}
};

}  // namespace qs
