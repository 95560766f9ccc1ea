#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(equipment/artifacts): everything.
class ArtifactShopPanel : public MonoSingleton<ArtifactShopPanel> {
public:
    void Init() {}
};

}  // namespace qs
