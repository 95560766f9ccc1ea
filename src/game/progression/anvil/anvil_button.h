#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(progression/anvil): everything.
class AnvilButton : public MonoSingleton<AnvilButton> {
public:
    void Init() {}
};

}  // namespace qs
