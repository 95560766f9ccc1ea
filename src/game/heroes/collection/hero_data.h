#pragma once

#include <algorithm>
#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/base/json_record.h"
#include "engine/render/model_data.h"
#include "engine/ui/sprite.h"
#include "game/core/config/skill_data.h"
#include "game/heroes/track/scroll_skill_data.h"

namespace qs {

/// Which ability a hero has in the run.
BOOST_DEFINE_ENUM_CLASS(HeroVariant, Viking, Sultan, Cowboy, CoinMaster, Crafter, General, Commander, Pirate, Wizard,
                        Demon, Cyber)

/// One hero of the roster.
struct HeroData {
    /// Its index in the roster, and in every saved list.
    int ID = 0;
    std::string Name;
    HeroVariant variant{};
    /// Has the troops' joints, so their animations and the hero's both move it.
    ModelSpec figure;
    Sprite Icon;

    int EraIndex = 0;
    /// Whether having the hero also depends on `EraIndex`.
    bool isUseEraIndex = false;
    bool isComingSoon = false;
    int unlockCardCount = 0;

    // The track, and what each of its steps costs in scrolls and in hero tokens
    std::vector<ScrollSkillDataSO> ScrollSkillDatas;
    std::vector<float> NeedCardCounts;
    std::vector<float> HeroTokenNeedCounts;

    // The rules that the track and its costs are authored by
    Vec3 ScrollSkillLoop{};            ///< first step, last step (-1: the end), times
    Vec3 FormulaVariables{};           ///< base, increase per step, entries
    Vec3 HeroTokenFormulaVariables{};  ///< base, increase per level marker, entries

    // The built-in skill
    std::string HeroDefaultSkillName;
    std::string HeroDefaultSkillDescription;  ///< "*" stands for the value
    Sprite HeroDefaultSkillIcon;
    qs::ScrollSkillType ScrollSkillType{};
    int heroPerkStartValue = 0;
    int heroPerkValuePerLevel = -1;
    int heroPerkMaxLevel = 5;
    std::string heroPerkTextPrefix;
    std::string heroPerkTextPostfix;

    /// Join the draw pool while the hero is equipped.
    std::vector<SkillData> heroSkills;
    /// The chosen one starts every run.
    std::vector<SkillData> permaSkills;
    /// The scroll price of each perma card.
    std::vector<float> NeedHeroSkillScrollCounts;
    bool showPerksButton = true;

    /// How many of the hero's levels count toward its perk.
    int PerkLevel(int heroLevel) const { return std::min(std::max(heroLevel, 0), heroPerkMaxLevel); }
    /// The strength of the built-in skill; each variant reads it in a unit of its own.
    int PerkValue(int heroLevel) const { return heroPerkStartValue + PerkLevel(heroLevel) * heroPerkValuePerLevel; }
};
BOOST_DESCRIBE_STRUCT(HeroData, (),
                      (ID, Name, variant, figure, Icon, EraIndex, isUseEraIndex, isComingSoon, unlockCardCount,
                       ScrollSkillDatas, NeedCardCounts, HeroTokenNeedCounts, ScrollSkillLoop, FormulaVariables,
                       HeroTokenFormulaVariables, HeroDefaultSkillName, HeroDefaultSkillDescription,
                       HeroDefaultSkillIcon, ScrollSkillType, heroPerkStartValue, heroPerkValuePerLevel,
                       heroPerkMaxLevel, heroPerkTextPrefix, heroPerkTextPostfix, heroSkills, permaSkills,
                       NeedHeroSkillScrollCounts, showPerksButton))

/// Reading a hero also applies its authoring rules; see hero_authoring.h.
template <>
struct JsonConverter<HeroData> {
    static void Read(const Json& json, HeroData& out, JsonStyle style);
};

}  // namespace qs
