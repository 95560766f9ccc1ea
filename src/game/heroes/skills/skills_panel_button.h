#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The side button of the skills panel.
// TODO(heroes/skills): the button; it is in no scene yet.
class SkillsPanelButton : public MonoSingleton<SkillsPanelButton> {};

}  // namespace qs
