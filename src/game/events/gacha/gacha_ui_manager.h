#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(events/gacha): everything.
class GachaUIManager : public MonoSingleton<GachaUIManager> {
public:
    void Init() {}
};

}  // namespace qs
