#include <gtest/gtest.h>

#include <set>

#include "engine/base/enum_names.h"
#include "engine/base/json_record.h"
#include "engine/storage/prefs.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/equipment/artifacts/artifact_chest_save_manager.h"
#include "game/equipment/artifacts/artifact_rules.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace qs {
namespace {

using ArtifactContent = EngineTest;

TEST_F(ArtifactContent, EveryArtifactIsInOneSetAndCanReachTheHighestTier) {
    const ArtifactCatalogue& catalogue = Artifacts();
    std::map<int, int> setsOf;
    for (const ArtifactItemSetDataSO& set : catalogue.sets) {
        EXPECT_LE(Count(set.artifactSetBassicEffectValues), 4) << set.setName;
        for (const int member : set.setDataSOList) ++setsOf[member];
    }
    EXPECT_EQ(catalogue.sets.at(0).setDataSOList.at(0), 0) << "the tutorial's artifact is the first cell";
    std::set<int> ids;
    for (const ArtifactItemDataSO& artifact : catalogue.artifacts) {
        EXPECT_TRUE(ids.insert(artifact.artifactId).second) << artifact.artifactName;
        EXPECT_EQ(setsOf[artifact.artifactId], 1) << artifact.artifactName;
        EXPECT_GE(artifact.MaxStarLevel(), BasicEffectTier3Threshold) << artifact.artifactName;
        EXPECT_EQ(artifact.artifactStarLevelEffectValues.size(), artifact.artifactStarUpStructs.size());
        // A locked artifact counts its value at level 0.
        EXPECT_EQ(artifact.artifactStarLevelEffectValues.at(0), 0) << artifact.artifactName;
        for (const ArtifactPassiveEffectStruct& passive : artifact.artifactPassiveEffectStructs) {
            EXPECT_GT(passive.conditionThreshold, 0) << artifact.artifactName;
        }
        EXPECT_NE(ColorOf(catalogue.rarityColors, artifact.artifactRarity), Color::White);
        EXPECT_NE(ColorOf(catalogue.badgeRarityColors, artifact.artifactRarity), Color::White);
    }
    EXPECT_EQ(Count(catalogue.effectIcons), EnumCount<ArtifactStarLevelEffectType>);
}

TEST_F(ArtifactContent, EveryChestGivesArtifactsOfEachRarityItNames) {
    const ArtifactCatalogue& catalogue = Artifacts();
    ASSERT_EQ(Count(catalogue.chests), 3);
    const auto has = [&](Rarity rarity) {
        return std::ranges::count(catalogue.artifacts, rarity, &ArtifactItemDataSO::artifactRarity) > 0;
    };
    EXPECT_TRUE(has(Rarity::Common)) << "a roll that finds no rarity gives a Common one";
    for (int id = 0; id < 3; ++id) {
        const ArtifactChestDataSO& chest = catalogue.chests[id];
        EXPECT_EQ(chest.chestId, id);
        for (const ChestRewardRarityStruct& odds : chest.chestRewardRarities) {
            EXPECT_TRUE(has(odds.rarity)) << chest.chestName << ": " << EnumName(odds.rarity);
        }
    }
}

ArtifactItemDataSO Artifact(int id, std::vector<ArtifactPassiveEffectStruct> passives = {}) {
    return {.artifactId = id,
            .artifactUnlockCardCount = 5,
            .artifactStarUpStructs = {{10, 50}, {20, 100}, {30, 150}, {40, 200}, {0, 0}},
            .artifactStarLevelEffectValues = {0, 2, 4, 6.5f},
            .artifactPassiveEffectStructs = std::move(passives)};
}

const ArtifactPassiveEffectStruct Passive{.conditionType = GameplayStatType::LevelFinished,
                                          .conditionThreshold = 10,
                                          .rewardValue = 2,
                                          .maxCompletionCount = 5};

class ArtifactRules : public testing::Test {
protected:
    int levels = 0;
    StatReader stats = [this](GameplayStatType) { return levels; };
    ArtifactCollection collection{{Artifact(0, {Passive}), Artifact(1), Artifact(2)}};
};

TEST_F(ArtifactRules, AFreshCollectionHasALockedEntryForEveryDefinitionAndMendsStoredOnes) {
    collection.Load({});
    EXPECT_EQ(collection.Data().items.size(), 3u);
    EXPECT_EQ(collection.Data().items[0].passiveEffectSaves.size(), 1u);
    EXPECT_EQ(collection.GetStatus(2), ArtifactItemStatusType::Locked);

    collection.Load(ParseJson<ArtifactSystemSave>(
        R"({"version":1,"items":[{"artifactId":9,"status":2,"passiveEffectSaves":[{"initialStatValue":4}]},)"
        R"({"artifactId":0,"status":2,"currentStarLevel":1},{"artifactId":0,"status":1,"currentStarLevel":3,)"
        R"("passiveEffectSaves":[{},{},{}]}]})"));
    EXPECT_EQ(collection.Data().items.size(), 5u) << "kept as read, and two added";
    EXPECT_TRUE(collection.Data().items[0].passiveEffectSaves.empty()) << "an unknown id loses its passives";
    EXPECT_EQ(collection.GetStarLevel(0), 3) << "of two entries, the later";
    EXPECT_EQ(collection.Data().items[2].passiveEffectSaves.size(), 1u);

    collection.SetCardCount(1, -5);
    collection.AddStarLevel(0, -7);
    EXPECT_EQ(collection.GetCardCount(1), 0);
    EXPECT_EQ(collection.GetStarLevel(0), 0);
    collection.GetOrCreateSaveItem(42);
    EXPECT_TRUE(collection.Data().items.back().passiveEffectSaves.empty());
    collection.ResetAllToDefaults();
    EXPECT_EQ(collection.Data().items.size(), 3u);
}

TEST_F(ArtifactRules, UnlockingTakesTheCountersOnceAndPassivesPayForWhatCameAfter) {
    collection.Load({});
    levels = 7;
    EXPECT_EQ(PassiveEffectValue(collection, Artifact(0, {Passive}), 0, stats), 0) << "locked";
    EXPECT_TRUE(collection.UnlockArtifact(0, stats));
    levels = 30;
    EXPECT_FALSE(collection.UnlockArtifact(0, stats));
    EXPECT_EQ(collection.GetOrCreateSaveItem(0).passiveEffectSaves[0].initialStatValue, 7);
    for (const auto [since, value] : {std::pair{9, 0.f}, {10, 2.f}, {45, 8.f}, {50, 10.f}, {90, 10.f}}) {
        levels = 7 + since;
        EXPECT_EQ(PassiveEffectValue(collection, Artifact(0, {Passive}), 0, stats), value) << since;
    }
}

TEST(ArtifactTexts, TheMissionShowsTheProgressTowardsTheNextCompletion) {
    ArtifactPassiveEffectStruct row{
        .passiveEffectContent = "Finish * levels", .conditionThreshold = 10, .maxCompletionCount = 3};
    const PassiveEffectSaveData slot;
    EXPECT_EQ(PassiveMissionText(row, PassiveProgressOf(row, &slot, true, 25)), "Finish 10 levels (5/10)");
    EXPECT_EQ(PassiveMissionText(row, PassiveProgressOf(row, &slot, true, 31)), "Finish 10 levels (10/10)");
    EXPECT_EQ(PassiveProgressOf(row, &slot, true, 31).counted, 3);
    row.conditionThreshold = 0;
    EXPECT_EQ(PassiveMissionText(row, PassiveProgressOf(row, &slot, true, 25)), "Finish 0 levels (0/0)");
}

TEST(ArtifactPrices, TheBadgeAsksForTheNextPriceAndNeverAtTheTop) {
    const ArtifactItemDataSO artifact = Artifact(0);
    ArtifactItemSave save{.currentCardCount = 5};
    EXPECT_TRUE(CheckIsThereItemAction(artifact, save, 0));
    save.currentCardCount = 4;
    EXPECT_FALSE(CheckIsThereItemAction(artifact, save, 999));
    save = {.status = ArtifactItemStatusType::Unlocked, .currentStarLevel = 1, .currentCardCount = 20};
    EXPECT_FALSE(CheckIsThereItemAction(artifact, save, 99));
    EXPECT_TRUE(CheckIsThereItemAction(artifact, save, 100));
    save.currentStarLevel = 4;
    EXPECT_EQ(StarUpPrice(artifact, 4), std::nullopt);
    EXPECT_FALSE(CheckIsThereItemAction(artifact, save, 9999));
    save.status = ArtifactItemStatusType::WaitingUnlock;
    save.currentStarLevel = 0;
    EXPECT_FALSE(CheckIsThereItemAction(artifact, save, 9999));
    EXPECT_EQ(StarLevelEffectValue(artifact, 3), 6.5f);
    EXPECT_EQ(StarLevelEffectValue(artifact, 9), 6.5f) << "a level past the table reads as the last";
}

TEST_F(ArtifactRules, ASetsTierFollowsItsWeakestMemberOnceAllAreUnlocked) {
    collection.Load({});
    ArtifactItemSetDataSO set{.setDataSOList = {0, 1, 2}, .artifactSetBassicEffectValues = {5, 7.5f, 1, 2}};
    for (const int id : {0, 1}) collection.UnlockArtifact(id, stats);
    EXPECT_EQ(SetBasicEffectTierIndex(set, collection), -1);
    EXPECT_EQ(SetBasicEffectValue(set, -1), 0);
    collection.UnlockArtifact(2, stats);
    for (const auto [stars, tier] : {std::pair{std::array{2, 5, 12}, 0}, {{3, 6, 12}, 1}, {{10, 10, 11}, 3}}) {
        for (int i = 0; i < 3; ++i) collection.SetStarLevel(i, stars[i]);
        EXPECT_EQ(SetBasicEffectTierIndex(set, collection), tier) << stars[0];
    }
    EXPECT_EQ(SetBasicEffectValue(set, 1), 12.5f);
    set.artifactSetBassicEffectValues = {5, 7.5f};
    EXPECT_EQ(SetBasicEffectTierIndex(set, collection), 1);
    set.artifactSetBasicEffectContent = "Damage +*%";
    EXPECT_EQ(SetBasicEffectText(set, 0), "Damage +5%");
    EXPECT_EQ(SetBasicEffectText(set, 1), "Damage +7.5%");
}

TEST_F(ArtifactRules, StarsSetsAndPassivesAddUpIntoTheRun) {
    ArtifactCatalogue catalogue{.artifacts = {Artifact(0, {Passive}), Artifact(1), Artifact(2)}};
    catalogue.artifacts[2].artifactStarLevelEffectType = ArtifactStarLevelEffectType::CRIT;
    catalogue.sets = {{.setDataSOList = {0, 1}, .artifactSetBassicEffectValues = {5}}};
    collection.Load({});
    EXPECT_EQ(ArtifactBonusesOf(catalogue, collection, stats), ArtifactRunBonuses{});
    for (const int id : {0, 1, 2}) collection.UnlockArtifact(id, stats);
    collection.SetStarLevel(0, 3);
    collection.SetStarLevel(1, 2);
    collection.SetStarLevel(2, 3);
    levels = 30;
    const ArtifactRunBonuses bonuses = ArtifactBonusesOf(catalogue, collection, stats);
    EXPECT_FLOAT_EQ(bonuses.artifactDamageMultiplier, 1 + (5 + 6.5f + 4) / 100);
    EXPECT_FLOAT_EQ(bonuses.critDamageMultiplier, 0.065f);
    EXPECT_FLOAT_EQ(bonuses.incomeMultiplier, 1);
    EXPECT_FLOAT_EQ(bonuses.doubleShotChance, 0.06f);
    EXPECT_FLOAT_EQ(TotalStarLevelEffectValue(catalogue, collection), 17);
}

TEST(ArtifactChests, TheWeightsPickARarityAndAChestWithoutAnyGivesNone) {
    ArtifactChestDataSO chest{.chestRewardRarities = {{Rarity::Common, 70}, {Rarity::Rare, 25}, {Rarity::Epic, 5}}};
    for (const auto [roll, rarity] : {std::pair{0.f, Rarity::Common},
                                      {0.7f, Rarity::Common},
                                      {0.9f, Rarity::Rare},
                                      {0.96f, Rarity::Epic},
                                      {1.f, Rarity::Epic}}) {
        EXPECT_EQ(RollArtifactChestRarity(chest, roll), rarity) << roll;
    }
    const std::vector<ArtifactRarityColor> colors = {{Rarity::Epic, Color::Hex(0xff0080)}};
    EXPECT_EQ(ChestOddsLines(chest, colors),
              (std::vector<std::string>{"<color=#FFFFFF>Rare</color> Collectible probability <color=yellow>25%</color>",
                                        "<color=#FF0080>Epic</color> Collectible <color=yellow>5%</color>"}));
    chest.chestRewardRarities = {{Rarity::Rare, 0}, {Rarity::Epic, 10}};
    EXPECT_EQ(RollArtifactChestRarity(chest, 0), Rarity::Epic);
    EXPECT_EQ(ChestOddsLines(chest, colors).size(), 1u);
    chest.chestRewardRarities = {{Rarity::Rare, 0}};
    EXPECT_EQ(RollArtifactChestRarity(chest, 0.5f), std::nullopt);
    EXPECT_TRUE(ChestOddsLines(chest, colors).empty());
}

TEST(ArtifactChests, ARarityWithoutArtifactsGivesNoCardAndACapKeepsNoneBelowZero) {
    const ArtifactsByRarity byRarity = CacheArtifactsByRarity({{.artifactId = 4, .artifactRarity = Rarity::Rare},
                                                               {.artifactId = 7, .artifactRarity = Rarity::Rare},
                                                               {.artifactId = 2, .artifactRarity = Rarity::Common}});
    EXPECT_EQ(byRarity.at(Rarity::Rare), (std::vector<int>{4, 7}));
    const ArtifactChestDataSO chest{.chestRewardRarities = {{Rarity::Rare, 50}, {Rarity::Epic, 50}}};
    EXPECT_EQ(RollArtifactChest(chest, byRarity, 0.2f, 0), 4);
    EXPECT_EQ(RollArtifactChest(chest, byRarity, 0.2f, 1), 7) << "a roll of 1 is the last, not past it";
    EXPECT_EQ(RollArtifactChest(chest, byRarity, 0.8f, 0.5f), std::nullopt) << "no epic artifact";
    EXPECT_EQ(RollArtifactChest({}, byRarity, 0.5f, 0.5f), std::nullopt);
    for (const auto [count, cap, clamped] : {std::tuple{-3, -1, 0}, {9, -1, 9}, {9, 5, 5}, {4, 5, 4}, {9, 0, 9}}) {
        EXPECT_EQ(ClampChestCount(count, cap), clamped) << count << " capped at " << cap;
    }
}

using ArtifactChestOpening = GameTest;

TEST_F(ArtifactChestOpening, OneTapOpensEveryChestOfAKindSavesOnceAndSpendsThemAll) {
    game.Set("SilverChestCount", 9);
    Play(
        "set IsChapterNew int 0\nset PrestigeOnboardingCompleted int 1\nset CurrentChapterIndex int 15\n"
        "set PreviousWorldCompleteLevel int 300\nset LevelNo int 301\nlaunch");
    int openings = 0;
    GameManager::Instance()->OnArtifactChestOpened.Add(GameManager::Instance(), [&](const ArtifactChestDataSO& chest) {
        EXPECT_EQ(chest.chestId, 1);
        ++openings;
    });
    ArtifactChestSaveManager::Instance()->maxCountPerChest = 5;
    Play("tap @GearTab\nwait 0.6\ntap Artifacts\nwait 0.8\ntap @ArtifactChests\nwait 0.5\ntap @Next\nexpect x5");
    Play("tap @OpenChest\nwait 0.2");
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Balance(CurrencyType::SilverChest), 0) << "the four above the cap are spent too";
    const auto stored = ParseJson<ArtifactSystemSave>(Prefs::GetString("ArtifactSystemSave.v1"));
    int cards = 0;
    for (const ArtifactItemSave& item : stored.items) cards += item.currentCardCount;
    EXPECT_EQ(cards, 5);
    Play("tap @TapToClose\nwait 0.1\nexpect Tap to close\ntap @TapToClose\nwait 0.5\nexpect No Chests");
}

using ArtifactTutorial = GameTest;

TEST_F(ArtifactTutorial, APlayerWhoseFirstArtifactHasAStarIsNeitherTaughtNorWiped) {
    Play(R"(
        set IsChapterNew int 0
        set PrestigeOnboardingCompleted int 1
        set OnboardingCompleteData string {"list":[{"featureType":6,"isCompleted":true},{"featureType":5,"isCompleted":true},{"featureType":8,"isCompleted":true},{"featureType":7,"isCompleted":true}]}
        set CurrentChapterIndex int 15
        set PreviousWorldCompleteLevel int 300
        set LevelNo int 302
        set SilverChestCount int 4
        set ArtifactSystemSave.v1 string {"version":1,"items":[{"artifactId":0,"status":2,"currentStarLevel":1,"currentCardCount":0,"passiveEffectSaves":[]}]}
        launch
        wait 1
        expect-no The ages have left
        expect-key OnboardingCompleteData {"list":[{"featureType":6,"isCompleted":true},{"featureType":5,"isCompleted":true},{"featureType":8,"isCompleted":true},{"featureType":9,"isCompleted":true},{"featureType":7,"isCompleted":true}]}
        expect-key SilverChestCount 4
    )");
}

using ArtifactsInTheRun = GameTest;

TEST_F(ArtifactsInTheRun, StarsReachTheRunAndBattlePowerFromTheirEraOnAndKeepTheErasIncome) {
    // The first set, all unlocked: ATK, INCOME and CRIT artifacts.
    const std::string record =
        R"({"version":1,"items":[{"artifactId":0,"status":2,"currentStarLevel":2,"currentCardCount":0,)"
        R"("passiveEffectSaves":[]},{"artifactId":1,"status":2,"currentStarLevel":2,"currentCardCount":0,)"
        R"("passiveEffectSaves":[]},{"artifactId":2,"status":2,"currentStarLevel":1,"currentCardCount":0,)"
        R"("passiveEffectSaves":[]}]})";
    const auto expected = [](int artifactId, int star) {
        return Artifacts().FindArtifact(artifactId)->artifactStarLevelEffectValues.at(star) / 100;
    };
    game.Set("ArtifactSystemSave.v1", record);
    Play("set IsChapterNew int 0\nset CurrentChapterIndex int 14\nset LevelNo int 300\nlaunch");
    EXPECT_EQ(WeaponStack::Instance()->artifactDamageMultiplier, 1) << "before the artifacts' era";

    Play("wait 0.1\nkill\nset CurrentChapterIndex int 15\nlaunch");
    const float setBonus = Artifacts().FindSet(0)->artifactSetBassicEffectValues.at(0) / 100;
    EXPECT_FLOAT_EQ(WeaponStack::Instance()->artifactDamageMultiplier, 1 + expected(0, 2) + setBonus);
    EXPECT_FLOAT_EQ(TroopManager::Instance()->artifactShooterProperties.critDamageMultiplier, expected(2, 1));
    EXPECT_GT(BattlePowerManager::Instance()->GetArtifactBattlePower(), 0);
    CurrencyManager& currencies = *CurrencyManager::Instance();
    EXPECT_FLOAT_EQ(currencies.incomeMultiplier, 1 + expected(1, 2));
    currencies.SetEraIncomeMultiplier(2);
    EXPECT_FLOAT_EQ(currencies.incomeMultiplier, 2 * (1 + expected(1, 2))) << "an era purchase keeps the artifacts'";
}

}  // namespace
}  // namespace qs
