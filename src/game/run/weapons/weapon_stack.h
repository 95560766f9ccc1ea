#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(run/weapons): everything.
class WeaponStack : public MonoSingleton<WeaponStack> {
public:
    void Init() {}
};

}  // namespace qs
