/*
 * Checks the rules behind skill areas without running a level: which card a draw takes, which
 * skills and steps an era has, and how many coins the first level gives. The last two tests put
 * the authored JSON files through the same functions, so a data edit that breaks a rule fails
 * here.
 */
#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "game/heroes/skills/skill_area_steps.h"
#include "game/heroes/skills/skill_pool.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using SkillRules = EngineTest;
using enum SkillRarity;

TEST_F(SkillRules, ADrawTakesOnlyAFittingCardAndThenFallsBackOnTheBackup) {
    std::vector<SkillData> pool{{.skillName = "other rarity", .rarity = Rare},
                                {.skillName = "later era", .unlockEraIndex = 4},
                                {.skillName = "second area", .appearsInTheFirstArea = false},
                                {.skillName = "first area", .appearsInTheSecondArea = false, .unlockEraIndex = 3}};
    const std::vector<SkillData> backups{{.skillName = "backup"}};
    const auto draw = [&](SkillDraw wanted) {
        return DrawSkill(pool, backups, wanted).value_or(SkillData{.skillName = "nothing"}).skillName;
    };

    // Era 3 fits a card unlocked at 3 but not one unlocked at 4. The card drawn leaves the pool,
    // so the same request then gets the backup, which can be drawn repeatedly. Epic matches
    // neither list, and the two cards that never fitted are what remains.
    EXPECT_EQ(draw({Base, 3, true}), "first area");
    EXPECT_EQ(draw({Base, 3, true}), "backup");
    EXPECT_EQ(draw({Base, 3, false}), "second area");
    EXPECT_EQ(draw({Base, 3, false}), "backup");
    EXPECT_EQ(draw({Epic, 3, false}), "nothing");
    EXPECT_EQ(pool.size(), 2u);
}

TEST_F(SkillRules, TheHeroesEraRetiresTwoTypesAndAddsAStep) {
    std::vector<SkillData> skills{{.skillType = SkillType::Damage}, {.skillType = SkillType::Income}, {}};
    RemoveRetiredSkills(skills, 4);
    EXPECT_EQ(skills.size(), 3u);
    RemoveRetiredSkills(skills, 5);
    EXPECT_EQ(skills.size(), 1u);

    const SkillAreaSteps steps{{1}, {2}, {3}, {4}, {5}, {6}};
    EXPECT_EQ(StepsForEra(steps, 4).size(), 6u);
    // The added step goes in at index 5 and pushes the old sixth step, of cost 6, to index 6.
    EXPECT_EQ(StepsForEra(steps, 5).at(5).upgradeCost, 40);
    EXPECT_EQ(StepsForEra(steps, 5).at(6).upgradeCost, 6);
}

TEST_F(SkillRules, TheFirstLevelBuysExactlyTwoStepsAndThenFour) {
    const SkillAreaSteps steps{{5}, {10}, {15}, {20}, {30}};
    // Two steps cost 5 + 10 = 15 and a third would make 30, so the coins are held within 15 to 29.
    // For four steps the bounds are 50 and 80 - 1 = 79.
    EXPECT_EQ(FirstLevelCoins(steps, 0, true), 15);
    EXPECT_EQ(FirstLevelCoins(steps, 20, true), 20);
    EXPECT_EQ(FirstLevelCoins(steps, 999, true), 29);
    EXPECT_EQ(FirstLevelCoins(steps, 0, false), 50);
    EXPECT_EQ(FirstLevelCoins(steps, 999, false), 79);
}

TEST_F(SkillRules, AuthoredStepsNeverOutgrowTheCardsOrTheRow) {
    for (const int era : {0, HeroSkillsEraIndex}) {
        const SkillAreaSteps steps = StepsForEra(LoadAsset<SkillAreaSteps>("data/skill_area_offers.json"), era);
        ASSERT_GE(steps.size(), 5u);
        EXPECT_EQ(steps[0].type, SkillAreaPurchaseableType::DrawSkill);
        int draws = 0, rarity = 0;
        for (const auto& step : steps) {
            const bool isDraw = step.type == SkillAreaPurchaseableType::DrawSkill;
            draws += isDraw;
            // Counts the upgrades since the last draw: a draw and two upgrades give 0, 1, 2, and
            // the next draw starts at 0 again.
            rarity = isDraw ? 0 : rarity + 1;
            EXPECT_GE(step.upgradeCost, 1);
            EXPECT_LE(rarity, static_cast<int>(Mhytic));
        }
        EXPECT_LE(draws, 3) << "the screen is three cards wide";
    }
}

TEST_F(SkillRules, AuthoredCardsCoverEveryRarityInBothAreas) {
    for (const int era : {0, HeroSkillsEraIndex}) {
        auto pool = LoadAsset<std::vector<SkillData>>("data/skills.json");
        RemoveRetiredSkills(pool, era);
        for (const SkillRarity rarity : {Base, Common, Rare, Epic, Legendary, Mhytic}) {
            EXPECT_EQ(BackupSkills().at(static_cast<int>(rarity)).rarity, rarity);
            // The empty backup list leaves the pool alone to answer. This draw also removes its
            // card, so the second area needs another fitting one of the same rarity.
            EXPECT_TRUE(DrawSkill(pool, {}, {rarity, era, true}));
            EXPECT_TRUE(DrawSkill(pool, {}, {rarity, era, false}));
        }
    }
}

}  // namespace
}  // namespace qs
