#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/prestige): everything.
class PrestigeUnlocksPanel : public MonoSingleton<PrestigeUnlocksPanel> {
public:
    void Init() {}
};

}  // namespace qs
