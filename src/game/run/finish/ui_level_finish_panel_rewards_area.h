#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(run/finish): everything.
class UILevelFinishPanelRewardsArea : public MonoSingleton<UILevelFinishPanelRewardsArea> {
public:
    void Init() {}
};

}  // namespace qs
