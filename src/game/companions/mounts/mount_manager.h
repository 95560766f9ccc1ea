#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(companions/mounts): everything.
class MountManager : public MonoSingleton<MountManager> {
public:
    void Init() {}
};

}  // namespace qs
