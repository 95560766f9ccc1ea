#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(ui/screens): everything.
class UIManager : public MonoSingleton<UIManager> {
public:
    void Init() {}
};

}  // namespace qs
