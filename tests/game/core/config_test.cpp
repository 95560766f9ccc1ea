#include "engine/base/assets.h"
#include "game/companions/mounts/mount_chest_rules.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mount_shop_panel.h"
#include "game/companions/pets/pet_build_manager.h"
#include "game/companions/pets/pet_shop_manager.h"
#include "game/core/config/config_row.h"
#include "game/core/config/raid_data.h"
#include "game/core/config/remote_overrides.h"
#include "game/core/core_test.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/game_config.h"
#include "game/equipment/artifacts/artifact_shop_panel.h"
#include "services/publisher/remote_config.h"

namespace qs {
namespace {

using Configuration = CoreTest;

int TowerEra(const GameConfig& config) {
    return std::ranges::find(config.raidDatas, RaidType::Tower, &RaidData::raidType)->unlockedEraIndex;
}

TEST_F(Configuration, HoldsWhatTheCodeReliesOn) {
    const GameConfig& config = Config();
    for (const FeatureType feature : EnumValues<FeatureType>())
        EXPECT_TRUE(config.FindFeatureUnlock(feature)) << EnumName(feature);
    for (const CurrencyType currency : EnumValues<CurrencyType>()) {
        const InventoryItem* item = CurrencyManager::GetInventoryItemByCurrencyType(currency);
        EXPECT_TRUE(item && item->icon) << EnumName(currency);
    }
    for (const auto* colors : {&config.rarityColors, &config.rarityTextColors, &config.rarityMaterials}) {
        EXPECT_EQ(Count(*colors), EnumCount<Rarity>);
    }
    EXPECT_GE(config.loopOffsetFromLastLevel, 1);

    // The card and the God set must leave some interval, and the countdown shows no hours.
    EXPECT_GT(config.energySettings.energyRechargeTime,
              900 + 60 * config.basicEnergyCardData.energyReplenishTimeReduction);
    EXPECT_LT(config.energySettings.energyRechargeTime, 3600);
    // The Mine card takes seconds off each pickaxe; its text counts whole minutes, so less than one shows no gain.
    EXPECT_GE(config.mineCardData.pickAxeReplenishTimeReduction, 60);
    EXPECT_LT(config.mineCardData.pickAxeReplenishTimeReduction, config.mineSettings.pickaxeRegenIntervalSec);
}

// The save, the chest and the level table all address mounts by their place in the list.
TEST_F(Configuration, MountTablesAgree) {
    const auto& mounts = Config().mountDataSOs;
    ASSERT_FALSE(mounts.empty());
    EXPECT_LE(Count(mounts), MountSaveLoad::initialMountCount);
    EXPECT_EQ(mounts[0].mountUnlockCardValue, 1);  // the tutorial unlocks it with the one card it grants
    for (int i = 0; i < Count(mounts); ++i) {
        EXPECT_EQ(mounts[i].mountId, i);
        EXPECT_FALSE(mounts[i].mountEffectStructs.empty()) << i;
        EXPECT_EQ(std::ranges::count(mounts[i].mountSkillContent, '*'), Count(mounts[i].mountSkillStructs)) << i;
    }

    const auto& stats = LoadAsset<MountStatsDataSO>("data/mount_stats.json");
    EXPECT_EQ(Count(stats.mountStatsStructs), MountStatsDataSO::PartsPerTier * Count(mounts));
    MountStatsDataSO rebuilt = stats;
    rebuilt.RebuildNow();
    EXPECT_EQ(rebuilt.mountStatsStructs, stats.mountStatsStructs);

    const auto& chest = LoadAsset<MountChestDataSO>("data/mount_chests.json");
    EXPECT_EQ(Count(chest.mountChestRarityByLevelStructs), Count(stats.mountStatsStructs));
    for (const int id : chest.mountDataSOs) ASSERT_TRUE(id >= 0 && id < Count(mounts)) << id;
    for (const auto& level : chest.mountChestRarityByLevelStructs) {
        float sum = 0;
        for (const MountChestRarityStruct& entry : level.mountChestRarityStructs) {
            sum += entry.rarityPercent;
            if (entry.rarityPercent <= 0) continue;
            EXPECT_TRUE(std::ranges::any_of(chest.mountDataSOs, [&](int id) {
                return mounts[id].mountRarity == entry.rarity;
            })) << EnumName(entry.rarity);
        }
        EXPECT_NEAR(sum, 100, 0.01);
    }
}

// Cards and slots are keyed by the pets' ids; a summon draws among the pets of each rarity that it can roll.
TEST_F(Configuration, PetTablesAgree) {
    const auto& pets = Config().petDatas;
    std::vector<int> ids;
    for (const PetData& pet : pets) {
        EXPECT_GE(pet.petID, 0);
        EXPECT_GT(pet.petNeedCardPerLevel, 0) << pet.petName;
        EXPECT_GT(pet.petStats.petFireRateCooldownCap, 0) << pet.petName;
        ids.push_back(pet.petID);
    }
    std::ranges::sort(ids);
    EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
    for (Rarity rarity = Rarity::Base; rarity <= Rarity::Legendary; rarity = NextRarity(rarity))
        EXPECT_EQ(std::ranges::count(pets, rarity, &PetData::rarity) > 0, true) << EnumName(rarity);

    const auto& others = LoadAsset<PetOthersData>("data/pet_others.json");
    const auto& bars = others.summonLevelBarThresholds;
    ASSERT_GT(Count(bars), SummonSlotLevelIndex);
    // A 10× summon must not leap over the level that opens the second slot.
    EXPECT_GE(bars[SummonSlotLevelIndex], 10);
    for (const float bar : bars) EXPECT_EQ(bar, std::round(bar));
    const auto& tables = LoadAsset<PetRarityTables>("data/pet_rarities.json");
    EXPECT_EQ(Count(tables.petSummonLevelRarityData.petLevelRarityListStructs), Count(bars));
    for (const auto& row : tables.petSummonLevelRarityData.petLevelRarityListStructs) {
        for (const PetLevelRarity& entry : row.petLevelRarities) {
            if (entry.percent > 0) EXPECT_GT(std::ranges::count(pets, entry.rarity, &PetData::rarity), 0);
        }
    }

    // The build: two slots open from the start, so that one can be locked; a price for each count of locks; a row of
    // chances for each level; and bonuses for every rarity that a row can roll.
    const auto& openAt = others.slotsLevelThresholds;
    EXPECT_GE(PetBuildManager::CellCount, 4);
    EXPECT_GE(std::ranges::count_if(openAt, [](int level) { return level <= 1; }), 2);
    EXPECT_LE(Count(openAt), PetBuildManager::CellCount);
    for (const float price : others.buildCandyPerSelectedSlot) EXPECT_GT(price, 0);
    EXPECT_EQ(Count(tables.petBuildLevelRarityData.petLevelRarityListStructs),
              Count(others.sliderThresholdsPerLevel) - 1);
    const auto& catalogue = LoadAsset<PetBuildData>("data/pet_build.json");
    for (Rarity rarity = Rarity::Base; rarity <= Rarity::Mythic; rarity = NextRarity(rarity))
        EXPECT_GT(catalogue.CountOf(rarity), 0) << EnumName(rarity);
    // The free-claim check reads the three offers.
    EXPECT_GE(Count(PetShopManager::Items()), PetShopManager::FirstOffer + 3);
}

TEST_F(Configuration, EachTimedShopsFreeItemsAreItsAdvertsAndEveryOtherItemHasAPrice) {
    const auto check = [](std::string_view shop, const std::vector<TimedShopItem>& items, std::vector<int> free) {
        for (int i = 0; i < Count(items); ++i) {
            const TimedShopItem& item = items[i];
            const bool isFree = std::ranges::find(free, i) != free.end();
            EXPECT_EQ(item.kind == TimedItemKind::RewardedAd, isFree) << shop << " " << i;
            // The badges ask whether a free item was taken fewer than three times.
            if (isFree) EXPECT_EQ(item.maxAmount, TimedOfferShop::maxTimedOffers) << shop << " " << i;
            if (item.kind == TimedItemKind::Gem) EXPECT_GT(item.gemCost, 0) << shop << " " << i;
            EXPECT_GT(item.maxAmount, 0) << shop << " " << i;
            EXPECT_TRUE(item.itemAmount > 0 || !item.rewards.empty()) << shop << " " << i;
        }
    };
    check("artifacts", ArtifactShopPanel::Items(), {0, 1});
    check("mounts", MountShopPanel::Items(), {0, 1});
    const int offer = PetShopManager::FirstOffer;
    check("pets", PetShopManager::Items(), {offer, offer + 1, offer + 2});
}

TEST_F(Configuration, ARemoteRecordReplacesTheWholeRecordUnlessItIsUnreadable) {
    const AdSettings authoredAds = Config().adSettings;
    RemoteConfig::Set("energy_settings", R"({"maxEnergy": 40})");
    RemoteConfig::Set("ad_settings", R"({"addFreeDays": 9, "interAdCooldown": )");
    RemoteConfig::Set("race_tournament_id", "12");
    SetUpRemoteConfig(Config());

    EXPECT_EQ(Config().energySettings.maxEnergy, 40);
    EXPECT_EQ(Config().energySettings.defaultEnergy, 0);
    EXPECT_EQ(ToJsonText(Config().adSettings), ToJsonText(authoredAds));
    EXPECT_TRUE(HasWarning("ad_settings"));
    EXPECT_EQ(Config().raceLeaderboardTournamentId, 12);
    EXPECT_EQ(TowerEra(Config()), 10);
}

TEST_F(Configuration, EarlyUnlocksChangeOneSceneAndSkipMissingRows) {
    RemoteConfig::Set("early_feature_unlocks_enabled", "true");
    SetUpRemoteConfig(Config());
    EXPECT_EQ(Config().FindFeatureUnlock(FeatureType::Pet)->unlockedEraIndex, 4);
    EXPECT_EQ(Config().FindFeatureUnlock(FeatureType::Mounts)->unlockedEraIndex, 6);
    EXPECT_EQ(TowerEra(Config()), 4);

    GameConfig next;
    EXPECT_EQ(TowerEra(next), 10);
    next.raidDatas.Rows().clear();
    EXPECT_NO_THROW(SetUpRemoteConfig(next));
}

TEST_F(Configuration, ACardAppliesOnceFromWhenItIsActive) {
    GameConfig& config = Config();
    config.energySettings = {.maxEnergy = 20, .energyRechargeTime = 1800};
    config.basicEnergyCardData = {.energyCapIncrease = 10, .energyReplenishTimeReduction = 5};
    config.neededLevelsPerPrestige = 10;
    config.basicPrestigeCardData.neededLevelsPerPrestigeReduction = 3;

    for (int call = 0; call < 3; ++call) {
        config.InitEnergyCardData();
        config.InitPrestigeCardData();
        EXPECT_EQ(config.energySettings.maxEnergy, call == 0 ? 20 : 30);
        EXPECT_EQ(config.energySettings.energyRechargeTime, call == 0 ? 1800 : 1500);
        EXPECT_EQ(config.neededLevelsPerPrestige, call == 0 ? 10 : 7);
        ActivateCard("Energy_Basic");
        ActivateCard("Prestige_Basic");
    }
}

std::vector<RaidData> listedRaids;
std::span<const RaidData> ListedRaids() { return listedRaids; }

// A kept row follows its table when the table grows, and reads as none once the table no longer has its place.
TEST_F(Configuration, AKeptRowFollowsItsTable) {
    auto& raids = Config().raidDatas.Rows();
    ASSERT_GE(Count(raids), 2);
    const ConfigRow<RaidData> second = ConfigRow<RaidData>::Of(&GameConfig::raidDatas, &raids[1]);
    raids.resize(raids.size() + 100);  // moves every row
    EXPECT_EQ(second->raidType, raids[1].raidType);
    raids.resize(1);
    EXPECT_FALSE(second);
    EXPECT_THROW(*second, std::logic_error);
    EXPECT_FALSE(ConfigRow<RaidData>::Of(&GameConfig::raidDatas, nullptr));
    const RaidData stray;
    EXPECT_THROW(ConfigRow<RaidData>::Of(&GameConfig::raidDatas, &stray), std::logic_error);

    // A table that a feature hands out through a function.
    listedRaids = {{.raidName = "a"}, {.raidName = "b"}};
    const ConfigRow<RaidData> b = ConfigRow<RaidData>::Of(&ListedRaids, &listedRaids[1]);
    listedRaids.insert(listedRaids.end(), 50, RaidData{});
    EXPECT_EQ(b->raidName, "b");
    EXPECT_EQ(b, ConfigRow<RaidData>(&ListedRaids, 1));
    listedRaids.clear();
    EXPECT_FALSE(b);
}

}  // namespace
}  // namespace qs
