#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(ui/navigation): everything.
class NavigationBar : public MonoSingleton<NavigationBar> {
public:
    void Init() {}
};

}  // namespace qs
