/*
 * Checks the mount rules as plain functions over plain data, with no running game. Records are
 * written in place or parsed from JSON, handed to rules such as ToggleRide, Unlock, AddContentExp
 * or RunStatsOf together with definition tables built in the test, and then read back. The same
 * few conventions run through the cases: level -1 marks a mount that was never upgraded and counts
 * as level 0 in sums, stored shares stay between 0 and 1, and eleven rows of the level table make
 * up one tier. Chest draws take their random values from a function argument, so their results can
 * be stated exactly.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/base/json_record.h"
#include "game/companions/mounts/mount_chest_rules.h"
#include "game/companions/mounts/mount_rules.h"

namespace qs {
namespace {

// Parsing and validation go together here, so the expectations on the result describe a record
// after its repair, not the raw JSON values.
MountSystemSave Stored(std::string_view text) {
    MountSystemSave save = ParseJson<MountSystemSave>(text);
    save.Validate();
    return save;
}

TEST(MountSave, LoadingRepairsWhatIsOutOfRange) {
    // With three entries the valid indices are 0 to 2. The value 3 tests the first index past the
    // end, 5 one further out and -7 a negative other than -1; all three must become -1.
    for (const int mounted : {5, 3, -7}) {
        // fmt reads doubled braces as literal ones, so only the single pair after mountedId is
        // filled in. For 5 the text becomes {"mountedId":5,"mountSaves":[{},{},{}]}.
        const auto save = Stored(fmt::format(R"({{"mountedId":{},"mountSaves":[{{}},{{}},{{}}]}})", mounted));
        EXPECT_EQ(save.mountedId, -1) << mounted;
    }
    EXPECT_EQ(Stored(R"({"mountedId":2,"mountSaves":[{},{},{}]})").mountedId, 2);
    // Index 0 is refused too when the record has no list, because there is no entry for it to
    // point to.
    EXPECT_EQ(Stored(R"({"mountedId":0})").mountedId, -1);

    const auto save = Stored(R"({"mountContentLevel":-2,"mountContentSliderValue":1.7,"mountSaves":[
        {"mountCardStatusType":0},{"mountCardStatusType":1},{"mountCardStatusType":2},{"mountCardStatusType":3},
        {"mountCardStatusType":4},{"mountCardStatusType":5},{"mountCardStatusType":-1,"mountLevel":4,"mountCardCount":7}]})");
    EXPECT_EQ(save.mountContentLevel, 0);
    EXPECT_EQ(save.mountContentSliderValue, 1);
    using enum MountCardStatusType;
    // The stored numbers 0, 1 and 2 keep their status, while 3, 4, 5 and -1 all fall back to
    // Locked. The last entry also shows that replacing a status leaves its level 4 and its 7 cards
    // alone.
    const MountCardStatusType expected[] = {None, Locked, Unlocked, Locked, Locked, Locked, Locked};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(save.GetMountCardStatus(i), expected[i]) << i;
    EXPECT_EQ(save.GetMountLevel(6), 4);
    EXPECT_EQ(save.GetMountCardCount(6), 7);
}

TEST(MountSave, TheListIsBroughtToItsLengthAndDropsAMountThatIsGone) {
    // Ten entries with 2 cards each and a ride on the last one. Cutting to 8 removes index 9, so
    // the ride must end as well or mountedId would point past the list.
    MountSystemSave save{.mountedId = 9, .mountSaves = std::vector<MountSave>(10, {.mountCardCount = 2})};
    save.EnsureMountCount(8);
    EXPECT_EQ(save.mountSaves.size(), 8u);
    EXPECT_EQ(save.mountedId, -1);
    save.EnsureMountCount(12);
    // Entry 7 survived the cut and keeps its 2 cards. Entry 8 had 2 cards before the cut but comes
    // back fresh when the list grows to 12, with no cards and level -1.
    EXPECT_EQ(save.GetMountCardCount(7), 2);
    EXPECT_EQ(save.GetMountCardCount(8), 0);
    EXPECT_EQ(save.GetMountLevel(8), -1);
    save.EnsureMountCount(-1);
    EXPECT_TRUE(save.mountSaves.empty());
}

TEST(MountSave, SettersClampAndAnIndexOutsideTheListIsIgnored) {
    MountSystemSave save;
    save.EnsureMountCount(2);
    save.SetMountCardCount(0, -3);
    // The setter raises -1 to 0, so it cannot put a mount back to never upgraded. This level 0 on
    // mount 0 also decides the last status check of the test.
    save.SetMountLevel(0, -1);
    EXPECT_EQ(save.GetMountCardCount(0), 0);
    EXPECT_EQ(save.GetMountLevel(0), 0);
    // These are the nearest indices on either side of a two-entry list. Writes to them do nothing,
    // and reads give fixed answers: level -1, no cards, Locked and a null entry.
    for (const int outside : {-1, 2}) {
        save.SetMountCardCount(outside, 5);
        save.SetMountCardStatus(outside, MountCardStatusType::Unlocked);
        EXPECT_EQ(save.GetMountLevel(outside), -1);
        EXPECT_EQ(save.GetMountCardCount(outside), 0);
        EXPECT_EQ(save.GetMountCardStatus(outside), MountCardStatusType::Locked);
        EXPECT_EQ(save.Find(outside), nullptr);
    }
    EXPECT_EQ(save.CountMountsByStatus(MountCardStatusType::Unlocked), 0);

    // Mount 1 still has level -1, so its status depends on its cards: 4 are too few for a price of
    // 5, and exactly enough for a price of 4.
    save.SetMountCardCount(1, 4);
    save.RecalculateStatus(1, 5);
    EXPECT_EQ(save.GetMountCardStatus(1), MountCardStatusType::Locked);
    save.RecalculateStatus(1, 4);
    EXPECT_EQ(save.GetMountCardStatus(1), MountCardStatusType::WaitingUnlock);
    save.RecalculateStatus(0, 99);  // upgraded once
    EXPECT_EQ(save.GetMountCardStatus(0), MountCardStatusType::Unlocked);
}

TEST(MountSave, TheContentLevelAndItsFillMapOntoEachOther) {
    MountSystemSave save;
    // The fill times the highest level is rounded half to even: 0.125 of 100 is 12.5 and gives 12,
    // while 0.135 of 100 is 13.5 and gives 14.
    for (const auto [fill, level] : {std::pair{0.125f, 12}, {0.2f, 20}, {0.135f, 14}, {1.0f, 100}}) {
        save.SetMountContentSliderValue(fill);
        save.SetLevelFromSlider(100);
        EXPECT_EQ(save.mountContentLevel, level) << fill;
    }
    save.SetLevelFromSlider(0);
    EXPECT_EQ(save.mountContentLevel, 0);
    // Level 30 of 20 would be a fill of 1.5 and is held at 1. Taking 1.5 from that would give -0.5
    // and is held at 0.
    save.SetMountContentLevel(30);
    save.SetSliderFromLevel(20);
    EXPECT_EQ(save.mountContentSliderValue, 1);
    save.IncrementMountContentSliderValue(-1.5f);
    EXPECT_EQ(save.mountContentSliderValue, 0);
}

TEST(MountDefinitions, CostsEffectsAndSkillTextsReadANeverUpgradedMountAsLevelZero) {
    // The text has three stars but the mount has two skill values. Stars are filled from left to
    // right, and the third stays as it is because no value is left for it.
    const MountDataSO mount{
        .mountSkillContent = "* troops and *%, * more",
        .mountUpgradeBaseValues = {3, 50},
        .mountUpgradePerLevelValue = {1, 25},
        .mountSkillStructs = {{.baseValue = 2}, {.baseValue = 12.5f, .increaseValuePerLevel = 0.5f}},
    };
    EXPECT_EQ(mount.UpgradeCost(-1), (MountCost{3, 50}));
    EXPECT_EQ(mount.UpgradeCost(0), (MountCost{3, 50}));
    // Three levels on top of the base: 3 + 3 * 1 = 6 cards and 50 + 3 * 25 = 125 horseshoes.
    EXPECT_EQ(mount.UpgradeCost(3), (MountCost{6, 125}));
    // The first upgrade goes from -1 straight to 1, since -1 already counts as level 0.
    EXPECT_EQ(NextMountLevel(-1), 1);
    EXPECT_EQ(mount.SkillText(-1), "2 troops and 12.5%, * more");
    EXPECT_EQ(mount.SkillText(3), "2 troops and 14%, * more");
    const MountEffectStruct effect{MountEffectType::AttackSpeed, 5, 1};
    // At level -1 the effect gives its base of 5, and at level 3 it gives 5 + 3 * 1 = 8, which
    // makes 13.
    EXPECT_EQ(ValueAtLevel(effect, -1) + ValueAtLevel(effect, 3), 13);
}

// Starts from a single default row and lets RebuildNow make the others. A rebuildCount of 23 ends
// in 24 rows, numbered 0 to 23. The flag decides whether a tier's total may be raised when it is
// too small for its pieces.
MountStatsDataSO Generated(bool autoRaise) {
    MountStatsDataSO stats{.rebuildCount = 23, .autoRaiseTierTotalIfNeeded = autoRaise, .mountStatsStructs = {{}}};
    stats.RebuildNow();
    return stats;
}

TEST(MountLevelTable, TheGeneratorSpreadsEachTiersExperienceOverRisingPieces) {
    const MountStatsDataSO stats = Generated(true);
    // These eleven pieces add up to 500. They grow towards the end of the tier, and the last one,
    // 76, is the least that a piece of the next tier may cost.
    const MountStatsDataSO::TierPieces firstTier = {15, 21, 27, 33, 39, 45, 52, 58, 64, 70, 76};
    EXPECT_EQ(stats.ComputeTierPiecesMonotonic(0, 0), firstTier);
    ASSERT_EQ(stats.mountStatsStructs.size(), 24u);
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(stats.mountStatsStructs[row].expValue, firstTier[row]) << row;
    // Tier 1 fills rows 11 to 21 at that floor of 76, which takes 11 * 76 = 836 in all. Tier 2
    // starts at row 22 and is the first to rise above the floor.
    for (int row = 11; row <= 21; ++row) EXPECT_EQ(stats.mountStatsStructs[row].expValue, 76) << row;
    EXPECT_EQ(stats.mountStatsStructs[22].expValue, 83);
    EXPECT_EQ(stats.mountStatsStructs[23].expValue, 86);
    for (int row = 0; row < 24; ++row) {
        const MountStatsStruct& values = stats.mountStatsStructs[row];
        EXPECT_EQ(values.doubleShotValue, row / 11) << row;
        EXPECT_EQ(values.attackValue, 3 * row) << row;
        EXPECT_EQ(values.critChanceValue, values.attackValue);
        EXPECT_EQ(values.incomeValue, values.attackValue);
    }
    // Row 15 lies in tier 1 (15 / 11 = 1), whose first row is 1 * 11 = 11. An index past the end,
    // such as 99, reads the last row.
    EXPECT_EQ(stats.TierRow(15), stats.mountStatsStructs[11]);
    EXPECT_EQ(stats.Row(99), stats.mountStatsStructs[23]);
}

TEST(MountLevelTable, WithoutRaisingATierThatCannotCoverItsFloorCostsTheFloor) {
    const MountStatsDataSO stats = Generated(false);
    for (int row = 11; row <= 21; ++row) EXPECT_EQ(stats.mountStatsStructs[row].expValue, 76) << row;
    MountStatsDataSO::TierPieces floor;
    // Eleven pieces at a floor of 100 need 1100. When the tier's own total does not reach that,
    // the pieces come out level at the floor instead of dropping below it.
    floor.fill(100);
    EXPECT_EQ(stats.ComputeTierPiecesMonotonic(1, 100), floor);
}

// Only the model is set here, so both totals rest on the default figures of MountStatsDataSO and
// change along with them. An index past a one-row table reads that row, and an empty table gives a
// default row.
TEST(MountLevelTable, TotalsFollowTheirModelAndShortTablesReadTheirLastRow) {
    EXPECT_EQ((MountStatsDataSO{.tierTotalModel = TierTotalModel::Exponential}.GetTierTotalExp(2)), 1280);
    EXPECT_EQ((MountStatsDataSO{.tierTotalModel = TierTotalModel::Constant}.GetTierTotalExp(7)), 500);
    const MountStatsDataSO single{.mountStatsStructs = {{.attackValue = 4}}};
    EXPECT_EQ(single.Row(30).attackValue, 4);
    EXPECT_EQ(single.TierRow(30).attackValue, 4);
    EXPECT_EQ(MountStatsDataSO{}.Row(3), MountStatsStruct{});
}

TEST(MountChest, PercentsAreScaledToAHundredByLevel) {
    MountChestDataSO chest;
    // Eleven copies of the same three rarities, for levels 0 to 10. Rebuild then fills in their
    // percents, so it has to run before percents() reads them.
    chest.mountChestRarityByLevelStructs.resize(11, {{{Rarity::Base}, {Rarity::Common}, {Rarity::Rare}}});
    chest.Rebuild();
    const auto percents = [&](int level) {
        std::vector<float> values;
        for (const auto& entry : chest.mountChestRarityByLevelStructs[level].mountChestRarityStructs)
            values.push_back(entry.rarityPercent);
        return values;
    };
    // The shares stand at 2 : 1 : 0 on level 0 and at 3 : 2 : 1 on level 10, so the rarest entry
    // starts with no chance and gains one. The tolerance covers the thirds, which have no exact
    // float.
    EXPECT_THAT(percents(0), testing::Pointwise(testing::FloatNear(0.01f), {66.67f, 33.33f, 0.0f}));
    EXPECT_THAT(percents(10), testing::Pointwise(testing::FloatNear(0.01f), {50.0f, 33.33f, 16.67f}));
}

// A table in which all rows cost the same, so a test can work out its steps by hand.
MountStatsDataSO TableOf(int rows, int exp) {
    return {.mountStatsStructs = std::vector<MountStatsStruct>(rows, {.expValue = exp})};
}

TEST(MountContentLevel, APieceHoldsItsFillAsAShareThatRoundsHalfToEven) {
    const MountStatsDataSO table = TableOf(23, 21);
    // Half of 21 is 10.5, which rounds to the even 10 and leaves 11 to pay. Those 11 fill the
    // piece exactly. The list returned by AddExp has one entry for each piece filled, false here
    // because the piece did not close a tier.
    MountContentProgress progress{.fill = 0.5f};
    EXPECT_EQ(progress.ExpInPiece(table), 10);
    EXPECT_EQ(progress.RemainingExp(table), 11);
    EXPECT_EQ(progress.AddExp(table, 11), std::vector<bool>{false});
    EXPECT_EQ(progress.level, 1);
    EXPECT_EQ(progress.fill, 0);
    // A piece that costs 0 is treated like one that costs 1. Otherwise a single point could run
    // through several rows of the table at once.
    for (const int exp : {0, 1}) {
        MountContentProgress tiny;
        EXPECT_EQ(tiny.AddExp(TableOf(5, exp), 1).size(), 1u) << exp;
    }
}

TEST(MountContentLevel, FillingTheTenthStarOpensTheNextTier) {
    const MountStatsDataSO table = TableOf(23, 2);
    MountContentProgress progress{.level = 10};
    EXPECT_EQ(progress.Star(), 10);
    EXPECT_EQ(progress.Tier(), 0);
    // At 2 a piece, 5 points fill level 10, which closes tier 0 (true), then level 11 (false), and
    // leave 1 point in level 12.
    EXPECT_EQ(progress.AddExp(table, 5), (std::vector<bool>{true, false}));
    EXPECT_EQ(progress.level, 12);
    EXPECT_EQ(progress.Tier(), 1);
    EXPECT_EQ(progress.ExpInPiece(table), 1);
    EXPECT_EQ(MountContentProgress{}.Star(), 0);
}

TEST(MountContentLevel, TheLastRowFillsToItsCapAndPullsBackALevelPastTheTable) {
    const MountStatsDataSO table = TableOf(23, 4);
    MountContentProgress progress{.level = 21};
    EXPECT_FALSE(progress.IsOnLastRow(table));
    // The first 4 points fill row 21 and move on to row 22, the last one. That row fills to 1 and
    // the rest of the 100 is dropped. Reaching the cap adds no entry to the list, so its size is
    // 1.
    EXPECT_EQ(progress.AddExp(table, 100).size(), 1u);
    EXPECT_EQ(progress.level, 22);
    EXPECT_EQ(progress.fill, 1);
    EXPECT_TRUE(progress.IsAtHardCap(table));
    EXPECT_TRUE(progress.IsFinalTier(table));

    // Reading clamps the row but not the level: row 22 is used, while Tier() still counts 40 / 11
    // = 3. The level itself is corrected to 22 only when the last row becomes full.
    MountContentProgress past{.level = 40};
    EXPECT_EQ(past.RowIndex(table), 22);
    EXPECT_EQ(past.Tier(), 3);
    past.AddExp(table, 2);
    EXPECT_EQ(past.level, 40);
    EXPECT_EQ(past.fill, 0.5f);
    EXPECT_TRUE(past.AddExp(table, 2).empty());
    EXPECT_EQ(past.level, 22);

    const MountStatsDataSO empty;
    EXPECT_EQ(MountContentProgress{}.RowIndex(empty), -1);
    EXPECT_TRUE(MountContentProgress{}.IsOnLastRow(empty));
}

TEST(MountContentLevel, HorseshoesBuyExperienceIntoTheRecordUpToItsCap) {
    const MountStatsDataSO table = TableOf(23, 4);
    MountSystemSave save{.mountContentLevel = 10, .mountContentSliderValue = 0.5f};
    struct Case {
        int amount, horseshoes;
        bool bought;
    };
    // The piece costs 4 and is half full. One horseshoe pays for one point, so 2 buy 2 but not 3,
    // and an amount of zero or less is refused however many there are.
    for (const auto [amount, horseshoes, bought] : {Case{2, 2, true}, {3, 2, false}, {0, 5, false}, {-1, 5, false}})
        EXPECT_EQ(CanBuyContentExp(table, save, amount, horseshoes), bought) << amount << " for " << horseshoes;

    // The rest of star 10 opens tier 1, and a whole piece more fills its first star.
    EXPECT_EQ(AddContentExp(table, save, 6), (std::vector<bool>{true, false}));
    EXPECT_EQ(save.mountContentLevel, 12);
    EXPECT_EQ(save.mountContentSliderValue, 0);
    EXPECT_TRUE(AddContentExp(table, save, 0).empty());
    EXPECT_EQ(save.mountContentLevel, 12);

    // The last row with a full fill is the cap, so no number of horseshoes buys more.
    save = {.mountContentLevel = 22, .mountContentSliderValue = 1};
    EXPECT_FALSE(CanBuyContentExp(table, save, 1, 100));
    // Building progress from a record clamps it as well, level -3 to 0 and fill 2 to 1, even when
    // the record was never validated.
    const MountContentProgress stored = ContentProgressOf({.mountContentLevel = -3, .mountContentSliderValue = 2});
    EXPECT_EQ(stored.level, 0);
    EXPECT_EQ(stored.fill, 1);
}

TEST(MountSave, OnlyAnOwnedMountIsRiddenAndRidingItAgainGetsOff) {
    MountSystemSave save;
    save.EnsureMountCount(3);
    save.SetMountCardStatus(1, MountCardStatusType::Unlocked);
    save.SetMountCardStatus(2, MountCardStatusType::Mounted);
    // Entry 0 exists but is not owned, and 3 and -1 lie outside the list. A refusal must leave the
    // rider on foot. The status Mounted counts as owned, just like Unlocked.
    for (const int refused : {0, 3, -1}) {
        EXPECT_FALSE(ToggleRide(save, refused)) << refused;
        EXPECT_EQ(save.mountedId, -1);
    }
    EXPECT_TRUE(ToggleRide(save, 1));
    EXPECT_EQ(save.mountedId, 1);
    EXPECT_TRUE(ToggleRide(save, 2));
    EXPECT_EQ(save.mountedId, 2);
    EXPECT_TRUE(ToggleRide(save, 2));
    EXPECT_EQ(save.mountedId, -1);
}

TEST(MountCards, UnlockingTakesCardsAndUpgradingCardsAndHorseshoes) {
    const MountDataSO mount{
        .mountUnlockCardValue = 10, .mountUpgradeBaseValues = {10, 100}, .mountUpgradePerLevelValue = {5, 50}};
    MountSave save{.mountCardCount = 12};
    // Twelve cards would cover an upgrade, but a mount has to be unlocked first. Unlocking takes
    // 10 of the 12 and leaves the level at -1.
    EXPECT_FALSE(CanUpgrade(mount, save, 999));
    ASSERT_TRUE(CanUnlock(mount, save));
    ASSERT_TRUE(Unlock(mount, save));
    EXPECT_EQ(save.mountCardCount, 2);
    EXPECT_EQ(save.mountLevel, -1);
    EXPECT_EQ(save.mountCardStatusType, MountCardStatusType::Unlocked);
    EXPECT_FALSE(CanUnlock(mount, save));

    save.mountCardCount = 10;
    // One horseshoe short of 100: the upgrade fails as a whole and must not take the cards.
    EXPECT_FALSE(Upgrade(mount, save, 99));
    EXPECT_EQ(save.mountCardCount, 10);
    ASSERT_TRUE(CanUpgrade(mount, save, 100));
    ASSERT_TRUE(Upgrade(mount, save, 100));
    EXPECT_EQ(save.mountLevel, 1);
    EXPECT_EQ(save.mountCardCount, 0);
    save = {.mountLevel = 3, .mountCardCount = 25, .mountCardStatusType = MountCardStatusType::Unlocked};
    // The price follows the current level: 10 + 3 * 5 = 25 cards and 100 + 3 * 50 = 250 horseshoes
    // for the step from 3 to 4.
    EXPECT_EQ(mount.UpgradeCost(3), (MountCost{25, 250}));
    EXPECT_TRUE(Upgrade(mount, save, 250));
    EXPECT_EQ(save.mountLevel, 4);
}

TEST(MountTexts, NamesSplitAtCapitalsAndPercentsKeepTwoDecimals) {
    // A run of capitals stays together except for its last letter, which begins the next word, as
    // in "HTTP Server". Empty input gives empty output.
    for (const auto [name, split] : {std::pair{"AttackSpeed", "Attack Speed"},
                                     {"Damage", "Damage"},
                                     {"MultishotChance", "Multishot Chance"},
                                     {"HTTPServer", "HTTP Server"},
                                     {"", ""}}) {
        EXPECT_EQ(SplitCamelCase(name), split);
    }
    for (const auto [value, text] : {std::pair{7.25f, "7.25%"}, {7.256f, "7.26%"}, {3.0f, "3%"}, {12.5f, "12.5%"}}) {
        EXPECT_EQ(FormatPercent(value), text) << value;
    }
}

TEST(MountRun, EffectsComeFromEveryOwnedMountAndAddToTheContentLevel) {
    using enum MountEffectType;
    const std::vector<MountDataSO> mounts = {
        {.mountEffectStructs = {{Income, 5, 0.5f}, {AttackSpeed, 5, 1}}},
        {.mountEffectStructs = {{Income, 20, 0}}},
        {.mountEffectStructs = {{AttackSpeed, 5, 1}, {Damage, 10, 0}}},
    };
    // Mount 1 waits to be unlocked, so its Income of 20 must not count in spite of its 99 cards.
    // Mount 2 is owned but never upgraded and gives its base values.
    MountSystemSave save{.mountSaves = {{4, 0, MountCardStatusType::Unlocked},
                                        {-1, 99, MountCardStatusType::WaitingUnlock},
                                        {-1, 0, MountCardStatusType::Unlocked}}};
    const MountEffectTotals totals = TotalEffects(mounts, save);
    // Income comes from mount 0 alone, 5 + 4 * 0.5 = 7. AttackSpeed adds 9 from mount 0 and 5 from
    // mount 2.
    EXPECT_EQ(totals[static_cast<int>(Income)], 7);
    EXPECT_EQ(totals[static_cast<int>(AttackSpeed)], 14);

    // Percent points are added before they are turned into factors. Attack 30 and Damage 10 give 1
    // + 0.4 for the mount multiplier and 1 + 0.8 * 0.4 = 1.32 for the other. Income is 3 + 7 = 10
    // percent.
    const MountRunStats stats = RunStatsOf({.critChanceValue = 6, .attackValue = 30, .incomeValue = 3}, 2, totals);
    EXPECT_FLOAT_EQ(stats.mountDamageMultiplier, 1.4f);
    EXPECT_FLOAT_EQ(stats.damageMultiplicationFactor, 1.32f);
    EXPECT_FLOAT_EQ(stats.mountIncomeMultiplier, 1.1f);
    EXPECT_FLOAT_EQ(stats.critDamageMultiplier, 0.06f);
    EXPECT_FLOAT_EQ(stats.doubleShotChance, 0.02f);
    EXPECT_FLOAT_EQ(stats.mountFireRateBonus, 0.14f);
    EXPECT_EQ(TotalEffects(mounts, {}), MountEffectTotals{});
}

TEST(MountChest, PercentsWeighInHundredthsRoundedHalfToEven) {
    // The percent times 100 is rounded half to even: 0.5 becomes 0, while 1.5 and 2.5 both become
    // 2. Values are held between 0 and 10000, but infinity gives 0 rather than the maximum.
    for (const auto [percent, weight] : {std::pair{70.0f, 7000},
                                         {0.005f, 0},
                                         {0.015f, 2},
                                         {0.025f, 2},
                                         {150.0f, 10000},
                                         {-3.0f, 0},
                                         {std::numeric_limits<float>::infinity(), 0}}) {
        EXPECT_EQ(MountChestDataSO::Weight(percent), weight) << percent;
    }
}

TEST(MountChest, EachDrawPicksARarityByWeightThenAMountOfIt) {
    using enum Rarity;
    const std::vector<MountDataSO> mounts = {
        {.mountRarity = Common}, {.mountRarity = Rare}, {.mountRarity = Common}, {.mountRarity = Epic}};
    const MountChestDataSO chest{.mountDataSOs = {0, 1, 2, 3},
                                 .mountChestRarityByLevelStructs = {
                                     {{{Common, 70}, {Rare, 25}, {Epic, 5}}}, {{{Legendary, 100}}}, {{{Common, 0}}}}};
    // Each draw takes one value for the rarity and one for the mount.
    std::vector<float> values = {0.6999f, 0, 0.6999f, 0.99f, 0.7f, 0.5f, 0.95f, 1, 1, 0};
    // Hands out the listed values in order, two for each of the five draws. The list must hold
    // enough of them, since front() on an empty vector is undefined. The value 0.7 is the first
    // that falls past Common into Rare, and a mount value of 1 still picks the last mount of its
    // rarity.
    const auto next = [&] {
        const float value = values.front();
        values.erase(values.begin());
        return value;
    };
    EXPECT_EQ(chest.Roll(mounts, 5, 0, next), (std::vector<int>{0, 2, 1, 3}));  // the last lands past all: Base, none
    EXPECT_TRUE(chest.Roll(mounts, 3, 1, [] { return 0.5f; }).empty());         // no Legendary mount
    // A row whose weights add up to 0 has nothing to draw from, and level 3 lies past the three
    // rows. Both give an empty result.
    EXPECT_TRUE(chest.Roll(mounts, 3, 2, [] { return 0.5f; }).empty());
    EXPECT_TRUE(chest.Roll(mounts, 3, 3, [] { return 0.5f; }).empty());
}

TEST(MountChest, OpeningGivesACardForEachDrawAndWithoutKeysOrDrawsChangesNothing) {
    using enum Rarity;
    const std::vector<MountDataSO> mounts = {{.mountRarity = Common}, {.mountRarity = Rare}};
    const MountChestDataSO chest{.mountDataSOs = {0, 1}, .mountChestRarityByLevelStructs = {{{{Common, 100}}}}};
    MountSystemSave save;
    save.EnsureMountCount(2);
    const auto first = [] { return 0.f; };
    EXPECT_TRUE(OpenChest(chest, mounts, save, 0, 0, first).empty());
    EXPECT_TRUE(OpenChest(chest, mounts, save, 3, 1, first).empty());  // a level past the table
    EXPECT_EQ(save.GetMountCardCount(0), 0);
    EXPECT_EQ(OpenChest(chest, mounts, save, 3, 0, first), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(save.GetMountCardCount(0), 3);
    EXPECT_EQ(save.GetMountCardCount(1), 0);
    // Index 7 has no entry in the record, so its card is dropped and the list does not grow.
    GrantChestCards(save, {1, 7});
    EXPECT_EQ(save.GetMountCardCount(1), 1);
    EXPECT_EQ(save.mountSaves.size(), 2u);
}

}  // namespace
}  // namespace qs
