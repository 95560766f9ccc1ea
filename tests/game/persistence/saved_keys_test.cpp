/*
 * Holds the game to its declarations of saved keys, from two sides. One test plays a long script
 * and asks KindOfSavedKey about the keys that the save then contains, so a key that nobody
 * declared is found by being stored. The other compares CloudProperties and CloudMaps with a
 * written-out list, so a declaration that is lost, renamed or changed is found without playing. A
 * new property of the cloud copy thus needs a declaration, an entry in the list here and a higher
 * member count in cloud_save_test.cpp.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/persistence/saved_keys.h"
#include "support/game_test.h"

namespace qs {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

using SavedKeysTest = GameTest;

/// Every key of the save must say whether the cloud copy carries it. The bot plays some eras and a race, and a rich
/// monkey then visits heroes, talents, raids and the rest, so that they store their keys too.
TEST_F(SavedKeysTest, WhatALongGameStoresIsDeclaredEitherWay) {
    // A key is seen here only if something in this script stores it, so a feature that the script
    // does not reach needs a step of its own to be covered. The values are set between quit and
    // launch, for the next session to start with them: GameModeIndex 5 is there for the race, and
    // 0 goes back before the browsing. The 20000 of several currencies let the monkey afford what
    // it taps on.
    Play(R"(
        launch
        campaign 2
        quit
        set GameModeIndex int 5
        launch
        run
        quit
        set GameModeIndex int 0
        set GemsCount int 20000
        set ScrollCount int 20000
        set HeroUnlockCardCount int 20000
        set HeroTokenCount int 20000
        set CoalCount int 20000
        set RubyCount int 20000
        set SkipItCount int 20000
        launch
        browse 120
        home
    )");
    std::vector<std::string> undeclared;
    for (const auto& [key, value] : game.SavedValues()) {
        // Declared keys pass whether or not the copy carries them. The others are gathered instead
        // of failing one by one, so a failure names them together.
        if (KindOfSavedKey(key) == SavedKeyKind::Undeclared) undeclared.push_back(key);
    }
    EXPECT_THAT(undeclared, IsEmpty());
}

// Turns a property into one line of text, so that lists of them compare as strings and a mismatch
// prints in readable form. A change of key, default, policy or home makes a different line even if
// the name stays.
std::string Described(const CloudProperty& property) {
    const std::string defaultValue =
        std::visit([](const auto& value) { return fmt::format("{}", value); }, property.defaultValue);
    // The index of the held type stands before the default because different types can print
    // alike: the int 0 of LevelNo and the text 0 of FreeMoneyClaimReactivationTime would both give
    // 0. The policy and the home go through int, as fmt does not print enum types of its own
    // accord.
    return fmt::format("{} {} {}:{} {} {}", property.name, property.key, property.defaultValue.index(), defaultValue,
                       static_cast<int>(property.policy), static_cast<int>(property.home));
}

/// Copies in the cloud hold these members, so each part of the game that declares one must go on doing so.
TEST(CloudCopyTest, CarriesTheMembersThatCopiesInTheCloudHold) {
    using enum CloudWritePolicy;
    using enum CloudHome;
    // An entry gives the member's name in the copy, the key in Prefs, the default and, where
    // needed, the policy and the home. Name and key may differ, as with Energy and ENERGY, so they
    // cannot stand in for each other. The form of the default picks its type: 0 is an int, 0.0f a
    // float and quoted text a string, so writing 0 for HighScore would no longer match. The home
    // comes last, so the RaceCycle entries spell out AlwaysRestore in order to reach it.
    const CloudProperty properties[] = {
        {"LevelNo", "LevelNo", 0},
        {"CurrentChapterIndex", "CurrentChapterIndex", 0},
        {"RaceCurrentChapterIndex", "RaceCurrentChapterIndex", 0, AlwaysRestore, RaceCycle},
        {"IsChapterNew", "IsChapterNew", 1, ExistingOnly},
        {"PreviousWorldCompleteLevel", "PreviousWorldCompleteLevel", 0},
        {"PreviousWorldPrestigeLevel", "PreviousWorldPrestigeLevel", 0},
        {"PreviousWorldDPS", "PreviousWorldDPS", 1.0f},
        {"PrestigeLevel", "PrestigeLevel", 0},
        {"LastPrestigeLevel", "LastPrestigeLevel", 0},
        {"PrestigeUpgradesData", "PrestigeUpgradesData", " "},
        {"PrestigeOnboardingCompleted", "PrestigeOnboardingCompleted", 0, ExistingOnly},
        {"ShowPrestigeUnlocks", "ShowPrestigeUnlocks", 0, ExistingOnly},
        {"PrestigeUnlocksData", "PrestigeUnlocksData", ""},
        {"MoneyCount", "MoneyCount", 0},
        {"DiamondsCount", "DiamondsCount", 0},
        {"PrestigeTokenCount", "PrestigeTokenCount", 0},
        {"PrestigePointCount", "PrestigePointCount", 0},
        {"SkipItCount", "SkipItCount", 0},
        {"CoinsCount", "CoinsCount", 0},
        {"ScrollCount", "ScrollCount", 0},
        {"GemsCount", "GemsCount", 0},
        {"HeroUnlockCardCount", "HeroUnlockCardCount", 0},
        {"HeroTokenCount", "HeroTokenCount", 0},
        {"GearStoneCount", "GearStoneCount", 0},
        {"RareChestKeyCount", "RareChestKeyCount", 0},
        {"EpicChestKeyCount", "EpicChestKeyCount", 0},
        {"RaidBadgeCount", "RaidBadgeCount", 0},
        {"EnergyCount", "EnergyCount", 0},
        {"GiantHuntTicketCount", "GiantHuntTicketCount", 0},
        {"BattleTicketCount", "BattleTicketCount", 0},
        {"PickaxeCount", "PickaxeCount", 0},
        {"CoalCount", "CoalCount", 0},
        {"RubyCount", "RubyCount", 0},
        {"DrillCount", "DrillCount", 0},
        {"DynamiteCount", "DynamiteCount", 0},
        {"PetFoodCount", "PetFoodCount", 0},
        {"PetEggCount", "PetEggCount", 0},
        {"CandyCount", "CandyCount", 0},
        {"HorseshoeCount", "HorseshoeCount", 0},
        {"MountChestKeyCount", "MountChestKeyCount", 0},
        {"StarDustCount", "StarDustCount", 0},
        {"BronzeChestCount", "BronzeChestCount", 0},
        {"SilverChestCount", "SilverChestCount", 0},
        {"GoldChestCount", "GoldChestCount", 0},
        {"GrowthEventTicketCount", "GrowthEventTicketCount", 0},
        {"GachaTokenCount", "GachaTokenCount", 0},
        {"GachaCoinCount", "GachaCoinCount", 0},
        {"TimeTravelTicketCount", "TimeTravelTicketCount", 0},
        {"RaceEnergyCount", "RaceEnergyCount", 0, AlwaysRestore, RaceCycle},
        {"RaceCoinCount", "RaceCoinCount", 0, AlwaysRestore, RaceCycle},
        {"IncomeLevel", "IncomeLevel", 0},
        {"EvolveLevel", "EvolveLevel", 0},
        {"HighScore", "HighScore", 0.0f},
        {"DamageHighScore", "DamageHighScore", 0.0f},
        {"BrokenObstacles", "BrokenObstacles", ""},
        {"GameModeIndex", "GameModeIndex", 0, ExistingOnly},
        {"LevelEndReached", "LEVEL_END_REACHED", "", ExistingOnly},
        {"AnvilButtonSaveData", "AnvilButtonSaveData", ""},
        {"WeaponStackSaveData", "WeaponStackSaveData", ""},
        {"ChapterUpgradesData", "ChapterUpgradesData", " "},
        {"InventorySave", "InventorySave", ""},
        {"TalentsSaveData", "TalentsSaveData", ""},
        {"BattlePassData", "BattlePassData", ""},
        {"SkarvensPassOnboarded", "SkarvensPassOnboarded", 0, ExistingOnly},
        {"SkarvensPassNewSeasonShown", "SkarvensPassNewSeasonShown", 0, ExistingOnly},
        {"TrackedSeasonalQuests", "TrackedSeasonalQuests", ""},
        {"TimedEventFundSaveData", "TimedEventFundSaveData", ""},
        {"TimedEventManualEventsSaveData", "TimedEventManualEventsSaveData", ""},
        {"TimedEventLastLevelGainedProgress", "TimedEventLastLevelGainedProgress", 0, ExistingOnly},
        {"StarterPackPurchased", "StarterPackPurchased", 0},
        {"FreeMoneyClaimReactivationTime", "FreeMoneyClaimReactivationTime", "0", ExistingOnly},
        {"FreeDiamondClaimReactivationTime", "FreeDiamondClaimReactivationTime", "0", ExistingOnly},
        {"FreeGemQuotaData", "FreeGemQuotaData", "", ExistingOnly},
        {"FreePickaxeQuotaData", "FreePickaxeQuotaData", "", ExistingOnly},
        {"MountTimedOffersPurchaseData", "MountTimedOffersPurchaseData", ""},
        {"PetTimedOffersPurchaseData", "PetTimedOffersPurchaseData", ""},
        {"ArtifactTimedOffersPurchaseData", "ArtifactTimedOffersPurchaseData", ""},
        {"AdsDisable", "AdsDisable", 0},
        {"RewardedAdLimitData", "RewardedAdLimitData", ""},
        {"WatchedInterstitialAds", "WatchedInterstitialAds", 0, ExistingOnly},
        {"MineSaveV1", "MineSave_V1", ""},
        {"MiningDestroyedCounts", "MiningDestroyedCounts", ""},
        {"TreasureCollectedV1", "TreasureCollected_V1", ""},
        {"PickaxeLastRegenUnixV1", "Pickaxe_LastRegenUnix_V1", ""},
        {"MiningCellCursorPickaxe", "MiningCellCursorPickaxe", ""},
        {"MiningCellCursorDrill", "MiningCellCursorDrill", ""},
        {"MiningCellCursorDynamite", "MiningCellCursorDynamite", ""},
        {"MountSystemSaveV1", "MountSystemSave.v1", ""},
        {"ArtifactSystemSaveV1", "ArtifactSystemSave.v1", ""},
        {"PetCardsSave", "PetCardsSave", ""},
        {"PetBuildPanelSave", "PetBuildPanel.Save", ""},
        {"PetRollSaveLvl", "PetRollSave_lvl", 0},
        {"PetRollSaveNorm", "PetRollSave_norm", 0.0f},
        {"PetRollSaveNorm01", "PetRollSave_norm01", 0.0f},
        {"GachaPanelDataV1", "Velmora.Gacha.PanelDataV1", ""},
        {"GachaSkipAnimV1", "Velmora.Gacha.SkipAnimV1", 0, ExistingOnly},
        {"GrowthContentProgressV2", "Velmora.Growth.ContentProgressV2", ""},
        {"GrowthEventSeenV2", "Velmora.Growth.EventSeenV2", "", ExistingOnly},
        {"RaceEventSeenV2", "Velmora.Race.EventSeenV2", "", ExistingOnly, RaceGlobal},
        {"LastQuitTime", "LastQuitTime", "", ExistingOnly},
        {"PatrolMechanicOnboarded", "PatrolMechanicOnboarded", 0, ExistingOnly},
        {"DailyLimitedButtons", "DailyLimitedButtons", "", ExistingOnly},
        {"Energy", "ENERGY", 0},
        {"NextEnergyTime", "NEXT_ENERGY_TIME", ""},
        {"RaceEnergyStateJson", "Velmora.Race.Energy.StateV1", "", AlwaysRestore, RaceGlobal},
        {"RaceRunStateBundleV1", "Velmora.Race.RunState.BundleV1", "", AlwaysRestore, RaceBundle},
        {"PreviousPlayTime", "PreviousPlayTime", 0.0f},
        {"FirstInstallDate", "FirstInstallDate", "", ExistingOnly},
        {"ReviewRequested", "ReviewRequested", 0, ExistingOnly},
        {"GameplayStatsLevelFinishedCount", "GameplayStats.LevelFinishedCount", 0},
        {"GameplayStatsWeaponCraftCount", "GameplayStats.WeaponCraftCount", 0},
        {"GameplayStatsBreakableObstacleBrokenCount", "GameplayStats.BreakableObstacleBrokenCount", 0},
        {"FillableProgressionCount", "FillableProgressionCount", 0},
        {"CurrentFillableDataIndex", "CurrentFillableDataIndex", 0},
        {"SceneStartActionIndex", "SceneStartActionIndex", 0},
        {"OnboardingCompleteData", "OnboardingCompleteData", "", ExistingOnly},
        {"RaidSaveData", "RaidSaveData", ""},
        {"GearMechanicOnboarded", "GearMechanicOnboarded", 0, ExistingOnly},
    };
    std::vector<std::string> expected;
    for (const CloudProperty& property : properties) expected.push_back(Described(property));
    std::vector<std::string> declared;
    for (const CloudProperty& property : CloudProperties()) declared.push_back(Described(property));
    // The order is free here, but the contents must match exactly: one property too few, one too
    // many or one declared twice fails. What the game adds to the copy has to be added above as
    // well.
    EXPECT_THAT(declared, UnorderedElementsAreArray(expected));
    // The one position that is fixed, which the comparison above cannot see: the race's bundle
    // comes after the other properties, the RaceCycle ones included. A declaration that ends up
    // behind it fails here.
    EXPECT_EQ(CloudProperties().back().name, "RaceRunStateBundleV1");

    std::vector<std::string_view> maps;
    for (const CloudMap& map : CloudMaps()) maps.push_back(map.name);
    // Unlike the properties, the maps are compared in order, here the alphabetical one, and by
    // name alone. With the 118 properties above, these five make up the 123 members that
    // cloud_save_test.cpp counts in an export.
    EXPECT_THAT(maps, ElementsAreArray({"DataHandlerEntries", "DynamicFloatPrefs", "DynamicIntPrefs",
                                        "DynamicStringPrefs", "MountSubKeys"}));
}

}  // namespace
}  // namespace qs
