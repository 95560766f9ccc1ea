#pragma once

#include "game/heroes/skills/skill_type.h"

namespace qs {

/// One skill card.
// TODO(heroes/skills): all but its type and its era.
struct SkillData {
    SkillType skillType{};
    int unlockEraIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SkillData, (), (skillType, unlockEraIndex))

}  // namespace qs
