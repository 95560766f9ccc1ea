#pragma once

#include <string>

#include "game/core/config/config_table.h"
#include "game/core/config/config_values.h"

namespace qs {

struct ChapterData;
struct ChestConfig;
struct GearData;
struct HeroData;
struct InventoryItem;
struct MountDataSO;
struct OnboardingRequierements;
struct PetData;
struct RaidData;
struct SetBonus;
struct SkillAreaPurchaseableUpgrade;
struct SkillData;
struct TalentData;
struct TimedEventConfig;
struct UpgradeData;

/// The design of the game, as one scene sees it: the authored values with the remote overrides and the privilege cards
/// applied. Changes last to the end of the scene.
class GameConfig : public ConfigValues {
public:
    ConfigTable<ChapterData> Chapters{"data/eras.json"};
    ConfigTable<ChapterData> RaceChapters{"data/race_eras.json"};
    ConfigTable<UpgradeData> chapterUpgradeDatas{"data/era_upgrades.json"};
    ConfigTable<UpgradeData> prestigeUpgradeDatas{"data/prestige_upgrades.json"};
    ConfigTable<TalentData> talentDatas{"data/talents.json"};
    ConfigTable<HeroData> heroDatas{"data/heroes.json"};
    ConfigTable<SkillData> skillDatas{"data/skills.json"};
    ConfigTable<SkillAreaPurchaseableUpgrade> skillAreaPurchaseableUpgrades{"data/skill_area_offers.json"};
    ConfigTable<InventoryItem> inventoryItems{"data/inventory_items.json"};
    ConfigTable<GearData> gearDatas{"data/gears.json"};
    ConfigTable<SetBonus> setBonuses{"data/gear_set_bonuses.json"};
    ConfigTable<ChestConfig> chestConfigs{"data/gear_chests.json"};
    ConfigTable<MountDataSO> mountDataSOs{"data/mounts.json"};
    ConfigTable<PetData> petDatas{"data/pets.json"};
    ConfigTable<RaidData> raidDatas{"data/raids.json"};
    ConfigTable<TimedEventConfig> timedEventConfigs{"data/timed_events.json"};
    ConfigTable<OnboardingRequierements> onboardingRequierements{"data/onboarding.json"};

    /// Takes the authored values.
    void LoadValues();

    /// The first row of that feature, or null.
    const FeaureUnlockData* FindFeatureUnlock(FeatureType feature) const;

    // Each of these applies its basic card once in a scene, the first time that it finds the card active.
    void InitEnergyCardData();
    void InitPrestigeCardData();

    // For authoring the configuration; nothing in the game calls them.
    void CalculateIncomePerSecond();
    void CopyConfigJSONToClipboard() const;

private:
    bool energyCardApplied_ = false;
    bool prestigeCardApplied_ = false;
};

/// The configuration as no scene has loaded it, which names the files of its tables.
const GameConfig& UnloadedConfig();

/// The file of one of its tables, for declaring the kind of that file beside its rows.
template <class Row>
std::string_view TablePath(ConfigTable<Row> GameConfig::* table) {
    return (UnloadedConfig().*table).Path();
}

/// The configuration of this scene, which its game manager holds.
GameConfig& Config();

}  // namespace qs
