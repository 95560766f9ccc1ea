#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(mine): the tools and their dragging. It is in no scene yet.
class MineToolDragController : public MonoSingleton<MineToolDragController> {
public:
    int talentPickaxeBonus = 0;
};

}  // namespace qs
