#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "game/core/config/skill_type.h"
#include "game/persistence/base_data_so.h"

// What the player owns of the heroes, fetched with `DataHandler::GetData`. Lists go by roster index.
namespace qs {

struct HeroCardStruct {
    bool isUnlocked = false;
    /// Steps of the track bought.
    int ProgressLevel = 0;
    /// Level markers among them; the player sees one more.
    int HeroLevel = 0;
};
BOOST_DESCRIBE_STRUCT(HeroCardStruct, (), (isUnlocked, ProgressLevel, HeroLevel))

struct HeroCardDataSO : BaseDataSO {
    static constexpr const char* AssetName = "HeroCardData";

    std::vector<HeroCardStruct> HeroCards;
};
BOOST_DESCRIBE_STRUCT(HeroCardDataSO, (), (HeroCards))

struct HeroPerksData {
    std::string HeroName;
    int HeroID = 0;
    std::vector<SkillType> BoughtSkillsTypes;
    /// Every run begins with this perma card.
    SkillType SelectedSkillType = SkillType::FireRate;
};
BOOST_DESCRIBE_STRUCT(HeroPerksData, (), (HeroName, HeroID, BoughtSkillsTypes, SelectedSkillType))

struct HeroPerksDataSO : BaseDataSO {
    static constexpr const char* AssetName = "HeroPerksData";

    std::vector<HeroPerksData> HeroPerksDatas;
};
BOOST_DESCRIBE_STRUCT(HeroPerksDataSO, (), (HeroPerksDatas))

/// The two equip slots.
struct SelectedHeroDataSO : BaseDataSO {
    static constexpr const char* AssetName = "SelectedHeroData";
    static constexpr int NoHero = -1;

    int SelectedHeroID = 0;
    int SecondSelectedHeroID = 0;
};
BOOST_DESCRIBE_STRUCT(SelectedHeroDataSO, (), (SelectedHeroID, SecondSelectedHeroID))

}  // namespace qs
