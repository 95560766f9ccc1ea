/*
 * Exercises the pet build rules on small hand-made tables, with the random source passed in as a
 * function so that rolls have known results. Fresh gives the tests a four-slot build configured
 * for a level, and they then lock slots, reroll, add candy or save it. The level decides how many
 * slots are open, the open slots cap the locks, and the locks set both the price and the bonuses
 * that count.
 */
#include <gtest/gtest.h>

#include "engine/base/json_record.h"
#include "game/companions/pets/pet_build_rules.h"

namespace qs {
namespace {

float Low() { return 0; }

// A slot opens at the level in its threshold, so level 1 opens two slots and level 2 opens four.
// Slider thresholds are indexed by level, prices by the number of selected slots.
const PetOthersData Others{.slotsLevelThresholds = {1, 1, 2, 2},
                           .sliderThresholdsPerLevel = {0, 10, 20, 30},
                           .buildCandyPerSelectedSlot = {10, 20.5f, 40}};
const PetLevelRarityData Table{{{{{Rarity::Common, 1}}}, {{{Rarity::Rare, 1}}}, {{{Rarity::Epic, 1}}}}};
const PetBuildData Catalogue{{{Rarity::Common, {{PetBuildType::Range, 2, "Range"}}},
                              {Rarity::Rare, {{PetBuildType::Cooldown, 3, "Cooldown"}}},
                              {Rarity::Rare, {{PetBuildType::Range, 4, "Range"}}}}};

PetBuild Fresh(int level = 1) {
    PetBuild build{.slots = std::vector<PetBuild::SlotState>(4)};
    build.ConfigureSlotsForLevel(Others, level, true, Table, Catalogue, Low);
    return build;
}

TEST(PetBuild, ANewBuildRollsItsOpenSlotsAndOneSlotStaysUnlocked) {
    PetBuild build = Fresh(2);
    using enum PetBuildStatStatusType;
    EXPECT_EQ(build.OpenCount(), 4);
    // Row 1 is build level 2's: Rare, whose two groups count as one pool.
    EXPECT_EQ(build.slots[0].rolledRarity, Rarity::Rare);
    EXPECT_EQ(build.slots[0].content->petBuildType, PetBuildType::Cooldown);
    EXPECT_TRUE(build.Select(0) && build.Select(1) && build.Select(2));
    EXPECT_FALSE(build.Select(3));
    EXPECT_EQ(build.Status(3), Unlocked);
    EXPECT_EQ(build.Status(4), None);

    // Selected slots keep their bonus through a reroll, and only they count.
    build.slots[3].content = PetBuildContent{PetBuildType::Range, 9, "Range"};
    build.RollUnselected(Table, Catalogue, [] { return 0.99f; });
    EXPECT_EQ(build.slots[0].content->petBuildType, PetBuildType::Cooldown);
    EXPECT_EQ(build.slots[3].content->value, 4);
    // Three locked slots of 3 each make 9; slot 3 is unselected, so its Range adds nothing.
    EXPECT_FLOAT_EQ(SelectedTotals(build)[static_cast<int>(PetBuildType::Cooldown)], 9);

    // A lower level closes slots and unselects from the last one until the cap holds.
    build.ConfigureSlotsForLevel(Others, 1, false, Table, Catalogue, Low);
    EXPECT_EQ(build.OpenCount(), 2);
    EXPECT_EQ(build.SelectedCount(), 1);
    EXPECT_TRUE(build.slots[0].isSelected);
}

TEST(PetBuild, ATapLocksOrUnlocksAnOpenSlotWithinTheCap) {
    PetBuild build = Fresh(1);
    using enum PetBuildLockChange;
    EXPECT_EQ(build.ToggleLock(0), Changed);
    EXPECT_TRUE(build.slots[0].isSelected);
    // Two open slots: the second must stay unlocked, and the closed ones take no tap.
    EXPECT_EQ(build.ToggleLock(1), Refused);
    EXPECT_EQ(build.ToggleLock(2), Ignored);
    EXPECT_EQ(build.ToggleLock(9), Ignored);
    EXPECT_EQ(build.ToggleLock(0), Changed);
    EXPECT_EQ(build.SelectedCount(), 0);
}

TEST(PetBuild, ThePriceGrowsWithTheLocksAndRoundsHalfToEven) {
    PetBuild build = Fresh(2);
    EXPECT_EQ(build.WholePrice(Others), 10);
    build.Select(0);
    EXPECT_FLOAT_EQ(build.Price(Others), 20.5f);
    // 20.5 lies midway between 20 and 21 and goes to the even one.
    EXPECT_EQ(build.WholePrice(Others), 20);
    build.Select(1);
    build.Select(2);
    // Three locks point past the three-entry price list, so the last price holds.
    EXPECT_EQ(build.WholePrice(Others), 40);
}

TEST(PetBuild, CandyRaisesLevelsThatOpenSlotsEmptyAndStopsAtTheTop) {
    PetBuild build = Fresh(1);
    EXPECT_EQ(build.OpenCount(), 2);
    // Level 1 to 2 takes 10 and 2 to 3 takes 20, so 35 candy leaves 5. At the top the bar stops at
    // its own threshold: 5 + 100 becomes 30.
    EXPECT_TRUE(build.AddProgress(Others, 35, Table, Catalogue, Low));
    EXPECT_EQ(build.currentLevel, 3);
    EXPECT_EQ(build.slicedAreaValue, 5);
    EXPECT_EQ(build.Status(2), PetBuildStatStatusType::Empty);
    EXPECT_TRUE(build.IsMaxLevel(Others));
    build.AddProgress(Others, 100, Table, Catalogue, Low);
    EXPECT_EQ(build.slicedAreaValue, 30);
}

TEST(PetBuild, ItsRecordKeepsBonusesByValueAndClosesSlotsItLacks) {
    PetBuild build = Fresh(2);
    build.Select(1);
    const PetBuildSave save = build.Save();
    EXPECT_EQ(ToJsonText(save.slots[0]), R"({"o":true,"sel":false,"r":2,"t":1,"v":3.0,"s":"Cooldown","has":true})");

    // Two slots more than the record has, which must load as closed.
    PetBuild loaded{.slots = std::vector<PetBuild::SlotState>(6)};
    loaded.Load(ParseJson<PetBuildSave>(ToJsonText(save)));
    EXPECT_EQ(loaded.currentLevel, 2);
    EXPECT_TRUE(loaded.slots[1].isSelected);
    EXPECT_EQ(loaded.slots[0].content, build.slots[0].content);
    EXPECT_EQ(loaded.Status(5), PetBuildStatStatusType::Locked);
    // A stored level of 0 is raised to 1.
    loaded.Load(ParseJson<PetBuildSave>(R"({"lvl":0,"slots":[{}]})"));
    EXPECT_EQ(loaded.currentLevel, 1);
}

}  // namespace
}  // namespace qs
