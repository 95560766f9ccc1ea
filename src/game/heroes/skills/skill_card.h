#pragma once

#include "engine/scene/node.h"
#include "game/heroes/skills/skill_data.h"

namespace qs {

class Button;

/// Shows one skill.
// TODO(heroes/skills): its look, its reveal and its effect.
class SkillCard : public Component {
public:
    static constexpr Vec2 Size{228, 300};

    Ref<Button> button;

    void Initialize(const SkillData& /*skillData*/, bool /*dontApply*/) {}
    void SetCardActive(bool /*isActive*/) {}
    void SetSelectFrameActive(bool /*isActive*/) {}
    void OnItemClicked() {}
};

inline SkillCard& BuildSkillCard(Node& parent) { return parent.AddChild("SkillCard").Add<SkillCard>(); }

}  // namespace qs
