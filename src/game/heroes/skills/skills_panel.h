#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(heroes/skills): everything.
class SkillsPanel : public MonoSingleton<SkillsPanel> {
public:
    void Init() {}
};

}  // namespace qs
