#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/upgrades): everything.
class ChapterUpgradesManager : public MonoSingleton<ChapterUpgradesManager> {
public:
    void Init() {}
};

}  // namespace qs
