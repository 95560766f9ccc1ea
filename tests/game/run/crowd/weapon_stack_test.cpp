/*
 * Checks the arithmetic of weapon levels by itself, then the same rules in a running game. The
 * first tests call free functions with no game started; the later ones launch a run, put boxes on
 * the stack and let the merging settle. A launched stack already holds a box of level 0, so the
 * expected lists have to count it too. Levels start at 0 and serve as indexes into weaponDatas.
 */
#include <gmock/gmock.h>

#include "crowd_fixture.h"
#include "engine/base/enum_names.h"
#include "game/core/game_manager.h"
#include "game/core/game_mode.h"
#include "game/core/rarity.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/run/troops/troop.h"
#include "game/run/weapons/item_box.h"
#include "game/run/weapons/weapon_rules.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

using testing::ElementsAre;

TEST(WeaponRulesTest, BaseDamageGrowsByLevelAndScalingSaturates) {
    std::vector<int> damages;
    for (int level = 0; level < 12; ++level) damages.push_back(WeaponBaseDamage(level));
    EXPECT_THAT(damages, ElementsAre(1, 2, 3, 6, 8, 12, 16, 21, 27, 35, 44, 55));
    // 3 times 1.5 times 1.5 is 6.75, so a final rounding up or to nearest would give 7 and fail.
    EXPECT_EQ(ScaleDamage(3, {1.5f, 1.5f}), 6);
    EXPECT_EQ(ScaleDamage(55, {1e9f, 10}), MaxInt);
}

TEST(WeaponRulesTest, CraftedWeaponsAreRebuiltAndMerged) {
    const std::vector<int> thresholds{3, 3};
    EXPECT_THAT(CraftedWeaponLevels(0, thresholds, 8), ElementsAre(0));
    // The starting weapon comes on top of the crafted ones, so four crafts give five weapons. With
    // a first threshold of 3, three crafts are level 0 and the fourth is level 1.
    EXPECT_THAT(CraftedWeaponLevels(4, thresholds, 8), ElementsAre(0, 0, 0, 0, 1));
    EXPECT_THAT(MergeTriples(CraftedWeaponLevels(7, thresholds, 8), 8), ElementsAre(0, 1, 2));
    // Merges cascade: three 0s make a 1, which joins the two 1s already there to make a 2, and the
    // fourth 0 stays.
    EXPECT_THAT(MergeTriples({0, 0, 0, 0, 1, 1}, 8), ElementsAre(0, 2));
    // With six levels, 5 is the last: three 5s become one 5, and the fourth stays beside it.
    EXPECT_THAT(MergeTriples({5, 5, 5, 5}, 6), ElementsAre(5, 5));
}

// Both scales are spelt by name in the tables and share one table of looks by level.
TEST(WeaponRulesTest, WeaponAndGearRaritiesOfOneNameShareALevelButCommon) {
    ASSERT_EQ(EnumCount<WeaponRarity>, EnumCount<Rarity>);
    for (const WeaponRarity weapon : EnumValues<WeaponRarity>()) {
        const std::optional<Rarity> gear = ParseEnum<Rarity>(EnumName(weapon));
        if (weapon == WeaponRarity::Common || weapon == WeaponRarity::Uncommon) {
            EXPECT_EQ(gear.has_value(), weapon == WeaponRarity::Common);
            continue;
        }
        ASSERT_TRUE(gear) << EnumName(weapon);
        EXPECT_EQ(RarityLevel(*gear), RarityLevel(weapon)) << EnumName(weapon);
    }
    EXPECT_EQ(RarityLevel(Rarity::Common), RarityLevel(WeaponRarity::Uncommon));
}

class WeaponStackTest : public CrowdFixture {
protected:
    static void Add(std::initializer_list<int> levels) {
        std::vector<Ref<ItemBox>> boxes;
        for (const int level : levels) {
            boxes.push_back(BuildItemBox(*UIManager::Instance()->gamePanel));
            boxes.back()->Initialize(Stack().weaponDatas.at(level));
        }
        Stack().AddItemBoxes(boxes);
    }

    /// Once everything has settled.
    std::vector<int> Levels() {
        game.Wait(8);
        std::vector<int> levels;
        for (const auto& box : Stack().itemBoxList) levels.push_back(box->Level());
        return levels;
    }
};

TEST_F(WeaponStackTest, ThreeMergeIntoTheNextLevelAndRearmTheCrowd) {
    LaunchOnEmptyRoad();
    Add({0});
    EXPECT_THAT(Levels(), ElementsAre(0, 0));
    Add({0, 1, 1});
    EXPECT_THAT(Levels(), ElementsAre(2));
    EXPECT_EQ(Crowd().activeUnits.back()->troopLevel, 2);
    EXPECT_EQ(Crowd().shooterProperties.damage, Stack().GetWeaponDamage(Stack().weaponDatas[2]));

    Stack().SetMinimumMergeCount(2);
    Add({2});
    EXPECT_THAT(Levels(), ElementsAre(3));
}

TEST_F(WeaponStackTest, OverlappingMergesNeitherMakeNorLoseAWeapon) {
    LaunchOnEmptyRoad();
    // 13 batches of two plus the starting box make 27, or 3 to the power 3, so a complete merge
    // leaves exactly one level 3. The short wait lets new boxes come in before earlier ones have
    // settled.
    for (int i = 0; i < 13; ++i) {
        Add({0, 0});
        game.Wait(0.1);
    }
    EXPECT_THAT(Levels(), ElementsAre(3));
}

TEST_F(WeaponStackTest, ABetterBoxTakesTheEquippedPlace) {
    LaunchOnEmptyRoad();
    // Refers to the node, not to the front slot, so it still means the old box after a better one
    // has taken the front.
    const Node& first = Stack().itemBoxList.front()->node();
    const Vec3 equippedPlace = first.Position();
    Add({4});
    EXPECT_THAT(Levels(), ElementsAre(4, 0));
    EXPECT_LT(glm::distance(Stack().itemBoxList.front()->node().Position(), equippedPlace), 0.1f);
    EXPECT_LT(first.Position().y, equippedPlace.y - 50);
    EXPECT_FLOAT_EQ(first.Scale().x, 0.5f);
    EXPECT_EQ(Crowd().activeUnits.front()->troopLevel, 4);
}

TEST_F(WeaponStackTest, ThreeOfTheTopLevelLeaveOne) {
    LaunchOnEmptyRoad();
    const int top = Count(Stack().weaponDatas) - 1;
    Add({top, top, top});
    EXPECT_THAT(Levels(), ElementsAre(top, 0));
}

TEST_F(WeaponStackTest, ARaidArmsOneTroopWithTheSixthWeaponOrTheErasLast) {
    LaunchOnEmptyRoad();
    Game().gameMode = GameMode::BreakThrough;
    Stack().Init();
    EXPECT_THAT(Levels(), ElementsAre(5));
    EXPECT_EQ(Crowd().GetTotalTroopCount(), 1);

    // Cuts the era's list to four weapons in place, so index 5 no longer exists and Init has to
    // fall back to the last, index 3.
    const_cast<ChapterData*>(ChapterManager::Instance()->GetCurrentChapterData())->weaponDatas.resize(4);
    Stack().Init();
    EXPECT_THAT(Levels(), ElementsAre(3));
}

}  // namespace
}  // namespace qs
