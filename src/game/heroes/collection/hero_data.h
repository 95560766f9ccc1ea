#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "game/heroes/skills/skill_data.h"

namespace qs {

// TODO(heroes/collection): the track, the perks and the costs.
struct HeroData {
    int ID = 0;
    std::string Name;
    int EraIndex = 0;
    bool isUseEraIndex = false;
    std::string Icon;
    std::vector<SkillData> heroSkills;
};
BOOST_DESCRIBE_STRUCT(HeroData, (), (ID, Name, EraIndex, isUseEraIndex, Icon, heroSkills))

}  // namespace qs
