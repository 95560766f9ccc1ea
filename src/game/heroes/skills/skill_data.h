#pragma once

#include "game/heroes/skills/skill_type.h"

namespace qs {

/// One skill card.
// TODO(heroes/skills): all but its type.
struct SkillData {
    SkillType skillType{};
};
BOOST_DESCRIBE_STRUCT(SkillData, (), (skillType))

}  // namespace qs
