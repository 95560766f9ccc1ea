#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(equipment/gear): everything.
class GearPanel : public MonoSingleton<GearPanel> {
public:
    void Init() {}
};

}  // namespace qs
