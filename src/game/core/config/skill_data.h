#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/ui/sprite.h"
#include "game/core/config/skill_type.h"

namespace qs {

/// Counts a card's upgrades: `Base` is one fresh from the draw.
BOOST_DEFINE_ENUM_CLASS(SkillRarity, Base, Common, Rare, Epic, Legendary, Mhytic)

/// One skill card: a bonus that lasts to the end of the level.
struct SkillData {
    std::string skillName;
    Sprite skillIcon;
    SkillType skillType = SkillType::FireRate;
    SkillRarity rarity = SkillRarity::Base;
    std::string description;
    /// Whether the card shows its value.
    bool hasValue = false;
    /// A percentage or a count, by the type.
    int value = 0;
    std::string valuePrefix;
    std::string valuePostfix;
    bool isHeroSkill = false;
    /// The roster index of a hero card's hero.
    int heroID = -1;
    bool appearsInTheFirstArea = true;
    /// In every area of a level after the first.
    bool appearsInTheSecondArea = true;
    int unlockEraIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SkillData, (),
                      (skillName, skillIcon, skillType, rarity, description, hasValue, value, valuePrefix, valuePostfix,
                       isHeroSkill, heroID, appearsInTheFirstArea, appearsInTheSecondArea, unlockEraIndex))

}  // namespace qs
