#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(core/currency): everything.
class UICollectable : public MonoSingleton<UICollectable> {
public:
    void Init() {}
};

}  // namespace qs
