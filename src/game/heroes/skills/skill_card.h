#pragma once

#include "engine/scene/node.h"
#include "game/heroes/skills/skill_data.h"

namespace qs {

/// Shows one skill.
// TODO(heroes/skills): its look (about 240 wide), its reveal and its effect.
class SkillCard : public Component {
public:
    void Initialize(const SkillData& /*skillData*/, bool /*dontApply*/) {}
};

inline SkillCard& BuildSkillCard(Node& parent) { return parent.AddChild("SkillCard").Add<SkillCard>(); }

}  // namespace qs
