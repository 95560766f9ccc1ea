#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(heroes/collection): everything.
class HeroesPanel : public MonoSingleton<HeroesPanel> {
public:
    void InitData() {}
    void OpenPanel() {}
    void ClosePanel() {}
};

}  // namespace qs
