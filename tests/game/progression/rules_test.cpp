/*
 * Checks the progression rules as plain calculations, without launching a game. The first cases
 * feed small hand-made tables to the functions for eras, prices, tiers, upgrades and battle power.
 * The AuthoredProgression cases load the real configuration instead and check that its tables
 * satisfy what the code reading them relies on.
 */
#include <numeric>
#include <set>

#include "engine/base/json_record.h"
#include "game/core/config/config_records.h"
#include "game/core/game_config.h"
#include "game/heroes/collection/hero_data.h"
#include "game/progression/battle_power/battle_power_terms.h"
#include "game/progression/eras/chapter_list.h"
#include "game/progression/eras/era_unlocks.h"
#include "game/progression/incremental/incremental_prices.h"
#include "game/progression/prestige/market_tier.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using testing::ElementsAre;

TEST(ChapterList, ErasTakeTheirOwnConfigAndLoopedCopiesTheDefault) {
    // A remote list may hold nulls: those eras are tuned like the ones beyond its end, not with zeros.
    const auto settings = ParseJson<ChapterSettings>(
        R"({"defaultChapterConfig": {"levelEndLenght": 9}, "chapterConfigs": [{"levelEndLenght": 4}, null]})");
    auto eras = MakeChapterList({{.chapterName = "A", .damageMultiplier = 1},
                                 {.chapterName = "B", .damageMultiplier = 2},
                                 {.chapterName = "C", .damageMultiplier = 3}},
                                settings);
    // Each prefix adds one copy of all three eras in order, giving 3 + 2 * 3 = 9. Dark A gets the
    // default length 9 although A itself has 4, and the copies share one damage multiplier
    // whichever era they come from.
    LoopChapterList(eras, {"Dark ", "Wild "}, settings, 6);

    std::vector<std::string> seen;
    for (const auto& era : eras)
        seen.push_back(fmt::format("{} {} x{}", era.chapterName, era.levelEndLenght, era.damageMultiplier));
    EXPECT_THAT(seen, ElementsAre("A 4 x1", "B 9 x2", "C 9 x3", "Dark A 9 x7", "Dark B 9 x7", "Dark C 9 x7",
                                  "Wild A 9 x7", "Wild B 9 x7", "Wild C 9 x7"));
}

TEST(IncrementalPrices, TheEraCountsFromTheFourthLevelAndTheDiscountAlways) {
    IncrementalPricing pricing{.startValue = 10, .incrementStartValue = 5, .incrementPerLevelValue = 1, .eraFactor = 2};
    const auto firstFour = [&] {
        auto prices = MakeIncrementalPrices(pricing);
        prices.resize(4);
        return prices;
    };
    // The step itself grows by 1 per level: 10, 10 + 5 = 15, 15 + 6 = 21, 21 + 7 = 28. The era
    // factor 2 applies from the fourth price, making it 56.
    EXPECT_THAT(firstFour(), ElementsAre(10, 15, 21, 56));
    pricing.discountFactor = 0.5f;
    // Half of each price above, with fractions cut off: 7.5 becomes 7 and 10.5 becomes 10.
    EXPECT_THAT(firstFour(), ElementsAre(5, 7, 10, 28));
    // Such a step would overflow an int, so the prices have to stop at MaxInt instead of wrapping
    // round.
    pricing.incrementPerLevelValue = MaxInt;
    EXPECT_EQ(MakeIncrementalPrices(pricing).back(), MaxInt);
}

TEST(MarketTier, WalksTheTableAndStopsAtItsEnd) {
    // Each expected pair is the tier and the levels left over towards the next. Nine levels pay 3
    // and 5 and leave 1, so {2, 1}. Sixteen use up the table, and 99 stays in tier 3 with 99 - 16
    // = 83 left.
    const std::pair<int, MarketTier> cases[] = {{2, {0, 2}}, {3, {1, 0}}, {9, {2, 1}}, {16, {3, 0}}, {99, {3, 83}}};
    for (const auto& [levels, expected] : cases)
        EXPECT_EQ(CalculateMarketTier(levels, std::array{3, 5, 8}), expected) << levels;
}

TEST(UpgradeData, TextsAndPrices) {
    const UpgradeData upgrade{.baseValue = 5,
                              .valueChangeByLevel = 10,
                              .prices = {10, 1.5f, 3},
                              .valuePrefix = "+",
                              .valuePostfix = "%",
                              .descriptionText = "Deal * more."};
    // Level 2 gives 5 + 2 * 10 = 25, which replaces the asterisk together with its prefix and
    // postfix.
    EXPECT_EQ(upgrade.Description(2), "Deal <color=yellow>+25%</color> more.");
    // Levels outside the table take the nearest price: -4 the first, 99 the last. Level 2 costs 10
    // * 1.5 * 1.5 = 22.5, cut to 22.
    EXPECT_THAT((std::array{upgrade.prices.At(-4), upgrade.prices.At(1), upgrade.prices.At(2), upgrade.prices.At(99)}),
                ElementsAre(10, 15, 22, 22));
    EXPECT_FALSE(upgrade.IsMaxedAt(2));
    EXPECT_TRUE(upgrade.IsMaxedAt(7));
}

TEST(BattlePowerTerms, FollowLevelAndRarity) {
    using namespace battle_power;
    EXPECT_THAT((std::array{OfGear(0, 0, false), OfGear(2, 0, false), OfGear(0, 1, true)}), ElementsAre(10, 20, 135));
    // The last term is too large for an int and ends at MaxInt.
    EXPECT_THAT((std::array{OfHero(0), OfHero(2), OfHero(5000)}), ElementsAre(15, 28, MaxInt));
    EXPECT_THAT((std::array{OfPet(2, 1), OfMount(-1, 0, false), OfMount(-1, 0, true), OfMountStats(1)}),
                ElementsAre(160, 20, 40, 122));
}

// Each test gets its own loaded GameConfig, so rows added by one cannot reach another.
class AuthoredProgression : public EngineTest {
protected:
    AuthoredProgression() { config.LoadValues(); }
    GameConfig config;
};

TEST_F(AuthoredProgression, ErasAreWholeAndTuned) {
    ASSERT_EQ(config.Chapters.size(), 25u);
    ASSERT_EQ(config.RaceChapters.size(), 6u);
    // Race eras are built with their own settings and then appended, so the names below must be
    // unique across both lists.
    auto eras = MakeChapterList(config.Chapters.Rows(), config.chapterSettings);
    std::ranges::copy(MakeChapterList(config.RaceChapters.Rows(), config.raceChapterSettings),
                      std::back_inserter(eras));

    std::set<std::string> names;
    for (const ChapterData& era : eras) {
        SCOPED_TRACE(era.id);
        EXPECT_TRUE(names.insert(era.chapterName).second);
        EXPECT_THAT(Count(era.weaponDatas), testing::AllOf(testing::Ge(6), testing::Le(12)));
        // Weapons are listed by rarity without gaps, so the position in the list equals the
        // rarity's value.
        for (int i = 0; i < Count(era.weaponDatas); ++i)
            EXPECT_EQ(static_cast<int>(era.weaponDatas[i].weaponRarity), i);
        EXPECT_THAT(era.levelEndLenght,
                    testing::AllOf(testing::Gt(0), testing::Le(Count(config.levelEndBlockHealths))));
        // A zero in any one of the four factors makes the product zero, so a single check finds a
        // factor left untuned.
        EXPECT_GT(era.levelEndHardnessMultiplier * era.overallHardnessMultiplier * era.anvilCostMultiplier *
                      era.incrementalCostMultiplier,
                  0);
    }
}

TEST_F(AuthoredProgression, UpgradesHoldWhatTheRunAndTheTutorialRead) {
    using enum UpgradeType;
    std::map<UpgradeType, int> base;
    int prestigeLevels = 0;
    for (const UpgradeData& upgrade : config.prestigeUpgradeDatas) {
        base[upgrade.upgradeType] = upgrade.baseValue;
        prestigeLevels += upgrade.prices.levels;
    }
    // Has to run before the era upgrades are merged in below, or a type found only among those
    // would pass as a prestige upgrade.
    for (const auto type : {Damage, CriticalChance, DoubleDiamondsChance, WeakenedObstacles, DoubleMoneyChance,
                            DiamondBreakReward, MoneyBreakReward})
        EXPECT_TRUE(base.contains(type));
    for (const UpgradeData& upgrade : config.chapterUpgradeDatas) base[upgrade.upgradeType] = upgrade.baseValue;
    // A missing type reads as 0 through operator[], which is below every minimum here, so absence
    // fails as well.
    for (const auto& [type, least] : {std::pair{CriticalDamage, 101},
                                      {DiamondCapacity, 1},
                                      {MoneyCapacity, 1},
                                      {TroopCount, 1},
                                      {MultiShotCount, 2}})
        EXPECT_GE(base[type], least);

    EXPECT_EQ(config.prestigeUpgradeDatas[0].minimumTierRequirement, 0);
    const auto& tiers = config.upgradeAmountsNeededForMarketTierUpgrade;
    // Even with every prestige level bought, the last step stays unfinished, so the tier index
    // never reaches the table's size.
    EXPECT_GT(std::accumulate(tiers.begin(), tiers.end(), 0), prestigeLevels);
    EXPECT_EQ(config.prestigeNextTierUpgradeTexts.size(), tiers.size());
    // Finding no neighbours where the first is greater or equal means the thresholds rise
    // strictly; a repeated value would fail too.
    EXPECT_EQ(std::ranges::adjacent_find(config.thresholds, std::greater_equal{}), config.thresholds.end());
    EXPECT_GT(config.thresholds.at(3), 8);
}

TEST_F(AuthoredProgression, AnEraAnnouncesOnlyWhatIsMeantToBeShown) {
    // Lies beyond the 25 authored eras, to keep the rows added here apart from theirs.
    constexpr int Era = 40;
    config.chapterUpgradeDatas.Rows().push_back(
        {.upgradeName = "Late", .minimumUnlockPrestigeLevel = 2, .minimumRequiredEraLevel = Era});
    for (const char* name : {"Early", "Tied"})
        config.prestigeUpgradeDatas.Rows().push_back(
            {.upgradeName = name, .minimumUnlockPrestigeLevel = 1, .minimumRequiredEraLevel = Era});
    config.featureUnlockDatas.push_back({.unlockedEraIndex = Era, .showInChapterUnlocks = false});
    config.heroDatas.Rows().emplace_back().EraIndex = Era;

    const EraUnlocks unlocks = FindEraUnlocks(config, Era);
    ASSERT_TRUE(unlocks.upgrade);
    // The lowest prestige level wins over Late's 2, and between the two rows with level 1 the
    // earlier one is taken.
    EXPECT_EQ(unlocks.upgrade->upgradeName, "Early");
    EXPECT_FALSE(unlocks.feature);
    EXPECT_FALSE(unlocks.hero);
}

}  // namespace
}  // namespace qs
