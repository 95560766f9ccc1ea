#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(race/raids): everything.
class RaidsPanel : public MonoSingleton<RaidsPanel> {
public:
    void Init() {}
};

}  // namespace qs
