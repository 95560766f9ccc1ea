/*
 * Checks the gear data files, the rules of GearCollection and the way worn gear is stored and
 * reaches a run. The rule tests work on a small collection built in memory: pieces are added,
 * equipped, merged and summed up into run stats. The last tests launch the game and go through
 * GearManager, restarting it to see that changes survive. Worn state belongs to a piece, while the
 * level belongs to its slot, and many checks rest on that difference.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/json_record.h"
#include "engine/storage/prefs.h"
#include "game/core/currency/currency_manager.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/equipment/gear/gear_rules.h"
#include "game/run/troops/gear_looks.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace qs {
namespace {

using GearContent = EngineTest;

TEST_F(GearContent, EveryPieceMatchesItsLookAndHasOneStatForEachRarityAboveBase) {
    const auto& looks = LoadAsset<GearLooks>("data/gear_looks.json");
    const std::vector<GearData>& gears = LoadAsset<std::vector<GearData>>("data/gears.json");
    ASSERT_EQ(Count(gears), Count(looks.gears));
    int chestPieces = 0;
    for (int id = 0; id < Count(gears); ++id) {
        const GearData& gear = gears[id];
        EXPECT_EQ(gear.gearID, id);
        // The id encodes set and slot. With six gear types, id 8 is set 8 / 6 = 1 and slot 8 % 6 =
        // 2, so reordering the file would break both.
        EXPECT_EQ(gear.gearSet, static_cast<GearSet>(id / GearTypeCount)) << id;
        EXPECT_EQ(gear.gearType, static_cast<GearType>(id % GearTypeCount)) << id;
        EXPECT_EQ(gear.gearSet, looks.gears[id].set) << id;
        // Weapons are the one type whose look has no joints; other pieces must name at least one.
        EXPECT_EQ(gear.gearType == GearType::Weapon, looks.gears[id].joints.empty()) << id;
        // Base has no stat of its own, so the list is one shorter than the number of rarities.
        EXPECT_EQ(Count(gear.gearRarityUpgradeAttributes), EnumCount<Rarity> - 1) << id;
        chestPieces += !gear.isSTier;
        // The list is copied so that the base attribute can be checked in the same loop as the
        // rarity ones.
        std::vector<GearUpgradeAttribute> attributes = gear.gearRarityUpgradeAttributes;
        attributes.push_back(gear.gearBaseAttribute);
        for (const GearUpgradeAttribute& attribute : attributes) {
            // Nothing in the run reads these.
            EXPECT_FALSE(attribute.UpgradeType == GearUpgradeType::Range ||
                         attribute.UpgradeType >= GearUpgradeType::MoneyIncome)
                << gear.gearName;
        }
    }
    EXPECT_GE(chestPieces, 2) << "the tutorial's chest gives the second";
}

TEST_F(GearContent, EachSetHasOneBonusAndTheGodSetsSecondRequirementAddsEnergy) {
    std::set<GearSet> sets;
    for (const SetBonus& bonus : LoadAsset<std::vector<SetBonus>>("data/gear_set_bonuses.json")) {
        // The insertion fails for a set already seen. Together with the count after the loop, this
        // proves exactly one row for each set.
        EXPECT_TRUE(sets.insert(bonus.gearSet).second) << EnumName(bonus.gearSet);
        ASSERT_FALSE(bonus.requirements.empty());
        for (const SetBonusRequirement& requirement : bonus.requirements) {
            EXPECT_GT(requirement.requiredCount, 0);
            EXPECT_LE(requirement.requiredCount, GearTypeCount);
            EXPECT_FALSE(requirement.description.empty());
        }
    }
    EXPECT_EQ(Count(sets), EnumCount<GearSet>);
    const SetBonus& god = *FindSetBonus(LoadAsset<std::vector<SetBonus>>("data/gear_set_bonuses.json"), GearSet::God);
    ASSERT_EQ(Count(god.requirements), 2);
    // The requirements go from fewer pieces to more.
    EXPECT_LT(god.requirements[0].requiredCount, god.requirements[1].requiredCount);
}

/// Definitions whose ids are their places: a helmet and an armour of each of two sets.
class GearRules : public testing::Test {
protected:
    static GearData Piece(int id, GearType type, GearSet set) {
        return {.gearID = id, .gearType = type, .gearSet = set, .gearBaseAttribute = {GearUpgradeType::Damage, 1}};
    }
    GearCollection gear{{Piece(0, GearType::Helmet, GearSet::Demonic), Piece(1, GearType::Armor, GearSet::Demonic),
                         Piece(2, GearType::Helmet, GearSet::God), Piece(3, GearType::Armor, GearSet::God)}};

    // Tests keep these references while more pieces are added or sorted, so the collection must
    // not move its pieces in memory.
    GearRartiyTypePair& Add(int id, Rarity rarity = Rarity::Common) { return gear.AddGear({rarity, id}); }
};

TEST_F(GearRules, ABetterCopyOfAWornPieceIsWornAtOnceAndALesserOneIsNot) {
    GearRartiyTypePair& common = Add(0);
    gear.EquipGear(common);
    // The flag starts as true, so the false below shows that AddGear wrote to it. An equal copy
    // and a lesser one both leave the worn piece alone.
    bool equipped = true;
    Add(0, Rarity::Common);
    gear.AddGear({Rarity::Base, 0}, &equipped);
    EXPECT_FALSE(equipped);
    EXPECT_EQ(gear.GetEquippedGear(GearType::Helmet), &common);

    // The better copy takes over the slot within AddGear, and the old one is taken off in the same
    // call.
    GearRartiyTypePair& rare = gear.AddGear({Rarity::Rare, 0}, &equipped);
    EXPECT_TRUE(equipped);
    EXPECT_EQ(gear.GetEquippedGear(GearType::Helmet), &rare);
    EXPECT_FALSE(common.isEquipped);
}

TEST_F(GearRules, OnePieceIsWornInEachSlotAndTheLevelBelongsToTheSlot) {
    GearRartiyTypePair& first = Add(0);
    GearRartiyTypePair& second = Add(2, Rarity::Rare);
    GearRartiyTypePair& armour = Add(1);
    gear.EquipGear(first);
    gear.EquipGear(armour);
    // Pieces 0 and 2 are both helmets, so wearing the second takes off the first. The ids then
    // come in slot order, helmet before armour, not in the order of equipping.
    gear.EquipGear(second);
    EXPECT_FALSE(first.isEquipped);
    EXPECT_EQ(gear.GetEquippedGearsIDs(), (std::vector{2, 1}));

    for (int i = 0; i < 25; ++i) gear.IncrementLevelOfType(GearType::Helmet);
    EXPECT_EQ(gear.GetGearLeveOfType(GearType::Helmet), 25);
    // Levels are stored from 0 and shown from 1. The stored 25 is limited to the Common cap of 19
    // and shown as 20, while the Rare piece allows 25 and shows 26.
    EXPECT_EQ(DisplayedLevel(25, first.gearRarity), 20) << "clamped to a Common piece's cap";
    EXPECT_EQ(DisplayedLevel(25, second.gearRarity), 26);
    EXPECT_EQ(gear.EquippedStatSums().at(GearUpgradeType::Damage), 2) << "two base values, which do not grow";
}

TEST(GearPrices, CapsAndPricesGrowWithRarityAndLevel) {
    for (const auto [rarity, cap] :
         {std::pair{Rarity::Base, 9}, {Rarity::Common, 19}, {Rarity::Mythic, 59}, {Rarity::Omnipotent, 119}}) {
        EXPECT_EQ(GetRarityLevelCap(rarity), cap);
    }
    int total = 0;
    // A step from a level costs 2 * (level + 1) stones, so the first ten cost 2 + 4 + ... + 20 =
    // 110.
    for (int level = 0; level < 10; ++level) total += GetUpgradePrice(level);
    EXPECT_EQ(GetUpgradePrice(0), 2);
    EXPECT_EQ(GetUpgradePrice(9), 20);
    EXPECT_EQ(total, 10 * 11);
    EXPECT_EQ(GetAttributeValueString(2, Rarity::Rare, {GearUpgradeType::Damage, 3, "+", "%"}), "+39%");
}

TEST(GearStats, TheRunGetsTheMainStatWithTheSlotsLevelAndTheRarityStatsUnlocked) {
    GearCollection gear{
        {{.gearID = 4,
          .gearType = GearType::Ring,
          .gearBaseAttribute = {GearUpgradeType::Damage, 10},
          .gearUpgradValuesPerLevel = 2,
          .gearRarityUpgradeAttributes = {
              {GearUpgradeType::FireRate, 6}, {GearUpgradeType::Damage, 4}, {GearUpgradeType::TroopCount, 1}}}}};
    // With nothing worn the sums are empty, and the result must equal the default stats.
    EXPECT_EQ(RunStatsOf(gear.EquippedStatSums()), GearRunStats{});
    gear.EquipGear(gear.AddGear({Rarity::Rare, 4}));
    gear.AddGear({Rarity::Epic, 99, true});  // no definition: it counts for nothing
    // The main stat becomes 10 + 5 * 2 = 20. A Rare piece unlocks the first two rarity stats,
    // FireRate 6 and Damage 4, so Damage adds up to 24 and gives 1.24.
    for (int i = 0; i < 5; ++i) gear.IncrementLevelOfType(GearType::Ring);
    const GearRunStats stats = RunStatsOf(gear.EquippedStatSums());
    EXPECT_FLOAT_EQ(stats.gearDamageMultiplier, 1.24f);
    // This factor takes in 0.8 of the damage bonus: 1 + 0.24 * 0.8 = 1.192.
    EXPECT_FLOAT_EQ(stats.damageMultiplicationFactor, 1.192f);
    EXPECT_FLOAT_EQ(stats.gearFireRateBonus, 0.02f);
    EXPECT_EQ(stats.gearTroopCount, 0) << "the third stat needs an Epic piece";

    const GearRunStats capped = RunStatsOf({{GearUpgradeType::CriticalChance, 35},
                                            {GearUpgradeType::CriticalDamage, 30},
                                            {GearUpgradeType::MultishotCount, 2}});
    // A critical chance of 35 comes out as 0.2 and not 0.35, so it is limited. The critical damage
    // of 30 gives 0.1, the same scale by which a fire rate of 6 gave 0.02.
    EXPECT_FLOAT_EQ(capped.critChance, 0.2f);
    EXPECT_FLOAT_EQ(capped.critDamageMultiplier, 0.1f);
    EXPECT_EQ(capped.multiShotCount, 2);
}

TEST_F(GearRules, ThreeIdenticalPiecesMergeIntoTheNextRarityKeepingTheWornOne) {
    std::vector<GearRartiyTypePair*> six;
    for (int i = 0; i < 6; ++i) six.push_back(&Add(1));
    gear.EquipGear(*six[4]);
    // Two Rare and one Epic copy share an id but not a rarity, so they form no group of three.
    Add(3, Rarity::Rare);
    Add(3, Rarity::Rare);
    Add(3, Rarity::Epic);
    ASSERT_EQ(Count(gear.GetMergableGears()), 3) << "one group, and only three of it";

    gear.SortByRarity();
    // The piece itself is left out of its identical ones, hence 5 of 6.
    EXPECT_EQ(gear.GetIdenticalGears(*six[0]).size(), 5u) << "the pieces outlive the sort";
    // A merge takes the kept piece and two more; with one more it is refused.
    EXPECT_FALSE(gear.MergeItems(six[0], {six[1]}));
    // The kept piece rises in rarity in place and takes over the worn state of six[4]. The other
    // two leave the collection, so their pointers must not be read through afterwards.
    ASSERT_TRUE(gear.MergeItems(six[0], {six[1], six[4]}));
    EXPECT_EQ(six[0]->gearRarity, Rarity::Rare);
    EXPECT_EQ(gear.GetEquippedGear(GearType::Armor), six[0]);
    EXPECT_FALSE(gear.Owns(six[4]));

    // Three of the six Common copies are left and make one more Rare. That gives two Rare copies
    // of piece 1 beside the three of piece 3, and no group of three remains.
    const auto made = gear.MergeAllMergableGears();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].second, Rarity::Rare);
    EXPECT_FALSE(gear.CheckMergable());
    EXPECT_EQ(Count(gear.Pieces()), 2 + 3);
}

TEST_F(GearRules, AMergeOfPickedCopiesTakesTheFirstThreeOwnedAndKeepsTheWornState) {
    GearRartiyTypePair& first = Add(0);
    Add(0, Rarity::Rare);
    Add(0);
    GearRartiyTypePair& worn = Add(0);
    GearRartiyTypePair& fourth = Add(0);
    gear.EquipGear(worn);
    // The first three Common copies in order of ownership are used, skipping the Rare one between
    // them. The worn copy is the third of these, so its worn state passes to the first, and the
    // fourth is left over.
    ASSERT_TRUE(gear.MergeFirstCopies(0, Rarity::Common));
    EXPECT_EQ(first.gearRarity, Rarity::Rare);
    EXPECT_EQ(gear.GetEquippedGear(GearType::Helmet), &first);
    EXPECT_EQ(fourth.gearRarity, Rarity::Common);
    EXPECT_EQ(Count(gear.Pieces()), 3);
    EXPECT_FALSE(gear.MergeFirstCopies(0, Rarity::Common)) << "one copy is left";
    EXPECT_FALSE(gear.MergeFirstCopies(1, Rarity::Common)) << "none is owned";
}

TEST_F(GearRules, MergeAllKeepsTheWornStateAndMergesEachGroupOnce) {
    for (int i = 0; i < 3; ++i) Add(0, Rarity::Base);
    for (int i = 0; i < 3; ++i) Add(1, Rarity::Base);
    // Only the helmet group has a worn copy, so its result is worn, while the armour slot must
    // stay empty.
    gear.EquipGear(*gear.FindPiece(0, Rarity::Base));
    const auto made = gear.MergeAllMergableGears();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(gear.GetEquippedGear(GearType::Helmet)->gearRarity, Rarity::Common);
    EXPECT_EQ(gear.GetEquippedGear(GearType::Armor), nullptr);
}

TEST_F(GearRules, PiecesOfTheLastRarityDoNotMerge) {
    std::vector<GearRartiyTypePair*> top;
    // Omnipotent has no rarity above it, so even three identical copies are refused, and the
    // failed merge removes none of them.
    for (int i = 0; i < 3; ++i) top.push_back(&Add(2, Rarity::Omnipotent));
    EXPECT_FALSE(gear.CheckMergable());
    EXPECT_FALSE(gear.MergeItems(top[0], {top[1], top[2]}));
    EXPECT_TRUE(gear.MergeAllMergableGears().empty());
    EXPECT_EQ(Count(gear.Pieces()), 3);
}

TEST_F(GearRules, ABoxOpensTheWornCopyOfItsPieceAndASetRowShowsIt) {
    Add(0, Rarity::Epic);
    GearRartiyTypePair& worn = Add(0);
    GearRartiyTypePair& twin = Add(0);
    gear.EquipGear(worn);
    // Two Common copies fit, and the worn one wins. GetShownCopy also puts the worn copy before
    // the Epic one, which is chosen only once nothing is worn.
    EXPECT_EQ(gear.FindPiece(0, Rarity::Common), &worn);
    EXPECT_EQ(gear.GetShownCopy(0), &worn);
    gear.UnequipAllGear();
    EXPECT_EQ(gear.FindPiece(0, Rarity::Common), &worn);
    EXPECT_EQ(gear.GetShownCopy(0)->gearRarity, Rarity::Epic);
    EXPECT_NE(&twin, &worn);
}

TEST_F(GearRules, OnlySetsWithAMetRequirementAreActiveInTheirOrder) {
    // The God row has two steps, at 2 and 4 pieces. Meeting the first is enough to make the set
    // active.
    const std::vector<SetBonus> bonuses = {{GearSet::Demonic, {{2}}}, {GearSet::God, {{2}, {4}}}};
    EXPECT_TRUE(gear.GetEquippedSetBonuses(bonuses).empty());
    gear.EquipGear(Add(2));
    gear.EquipGear(Add(3));
    ASSERT_EQ(gear.GetEquippedSetBonuses(bonuses).size(), 1u);
    EXPECT_EQ(gear.GetEquippedSetBonuses(bonuses)[0].gearSet, GearSet::God);
    EXPECT_EQ(gear.GetEquippedGearWithTypeCount(GearSet::God), 2);
    // Pieces 0 and 1 use the same two slots as 2 and 3, so the God pieces come off and only the
    // Demonic row is still met.
    gear.EquipGear(Add(0));
    gear.EquipGear(Add(1));
    EXPECT_EQ(gear.GetEquippedSetBonuses(bonuses)[0].gearSet, GearSet::Demonic);
}

TEST_F(GearRules, TheRecordKeepsEveryCopyAndReadsAShortLevelListAsZeros) {
    Add(1);
    Add(1);
    EXPECT_EQ(ToJsonText(gear.ToRecord()),
              R"({"playerGears":[{"gearRarity":1,"gearID":1,"isEquipped":false},)"
              R"({"gearRarity":1,"gearID":1,"isEquipped":false}],"gearTypeLevels":[0,0,0,0,0,0]})");
    // Loading replaces the old pieces and levels. The list holds one level, and the five missing
    // ones are filled with zeros, so raising Boots gives 3,0,0,0,1,0.
    gear.Load(ParseJson<GearSaveData>(R"({"playerGears":[{"gearRarity":2,"gearID":7}],"gearTypeLevels":[3]})"));
    EXPECT_EQ(gear.GetGearLeveOfType(GearType::Weapon), 0);
    gear.IncrementLevelOfType(GearType::Boots);
    EXPECT_EQ(gear.ToRecord().gearTypeLevels, (std::vector{3, 0, 0, 0, 1, 0}));
    // Id 7 has no definition here, so callers of GetGearData must be ready for null.
    EXPECT_EQ(gear.GetGearData(&gear.Pieces().front()), nullptr) << "an unknown id stays and is kept";
}

using GearManagerTest = GameTest;

TEST_F(GearManagerTest, WornGearIsKeptAndReachesTheRunOfTheNextLevel) {
    Play("set IsChapterNew int 0\nset CurrentChapterIndex int 3\nset LevelNo int 12\nlaunch");
    GearManager& gear = *GearManager::Instance();
    // Piece 5 is a weapon, so the Weapon level raised next applies to it. The multiplier is read
    // in the same session, before a restart.
    gear.EquipGear(gear.AddGear({Rarity::Epic, 5}));
    gear.IncrementLevelOfType(GearType::Weapon);
    const float damage = WeaponStack::Instance()->gearDamageMultiplier;
    EXPECT_GT(damage, 1);
    EXPECT_GT(TroopManager::Instance()->gearShooterProperties.critDamageMultiplier, 0);

    Play("wait 0.1\nkill\nlaunch");
    EXPECT_EQ(GearManager::Instance()->GetEquippedGearsIDs(), std::vector{5});
    EXPECT_EQ(GearManager::Instance()->GetGearLeveOfType(GearType::Weapon), 1);
    // Exact float equality holds because the same stored piece and level go through the same
    // calculation again.
    EXPECT_EQ(WeaponStack::Instance()->gearDamageMultiplier, damage);
}

TEST_F(GearManagerTest, EveryChangeIsStoredAtOnce) {
    Play("set IsChapterNew int 0\nset CurrentChapterIndex int 3\nset GearStoneCount int 50\nlaunch");
    const std::pair<const char*, void (*)(GearManager&)> changes[] = {
        {"add",
         [](GearManager& gear) {
             // Four copies let the later merge use three and leave one, so the test ends with two
             // pieces. The steps build on each other and must keep this order.
             for (int i = 0; i < 4; ++i) gear.AddGear({Rarity::Common, 1});
         }},
        {"equip", [](GearManager& gear) { gear.EquipGear(*gear.FindPiece(1, Rarity::Common)); }},
        {"level up", [](GearManager& gear) { EXPECT_TRUE(gear.LevelUp(GearType::Armor)); }},
        {"merge", [](GearManager& gear) { EXPECT_TRUE(gear.MergeCopiesOf(1, Rarity::Common)); }},
        {"unequip", [](GearManager& gear) { gear.UnequipGear(*gear.FindPiece(1, Rarity::Rare)); }},
    };
    for (const auto& [name, change] : changes) {
        // The manager is fetched anew in each pass because the game was restarted in between. A
        // change that was not written to storage would be missing from the record read after the
        // launch.
        change(*GearManager::Instance());
        const std::string record = ToJsonText(GearManager::Instance()->Gear().ToRecord());
        Play("wait 0.1\nkill\nlaunch");
        EXPECT_EQ(ToJsonText(GearManager::Instance()->Gear().ToRecord()), record) << name;
    }
    const GearCollection& gear = GearManager::Instance()->Gear();
    EXPECT_EQ(Count(gear.Pieces()), 2);
    EXPECT_EQ(gear.GetGearLeveOfType(GearType::Armor), 1);
    EXPECT_EQ(gear.GetEquippedGear(GearType::Armor), nullptr);
}

TEST_F(GearManagerTest, ALevelIsPaidInGearStonesAndRefusedWhenTheyFallShort) {
    Play("set IsChapterNew int 0\nset CurrentChapterIndex int 3\nset GearStoneCount int 3\nlaunch");
    GearManager& gear = *GearManager::Instance();
    ASSERT_EQ(GetUpgradePrice(0), 2);
    ASSERT_GT(GetUpgradePrice(1), 1);
    // Of the 3 stones the first level takes 2. The next costs more than the 1 that is left, and a
    // refused call must change neither level nor balance.
    EXPECT_TRUE(gear.LevelUp(GearType::Ring));
    EXPECT_EQ(Balance(CurrencyType::GearStone), 1);
    EXPECT_FALSE(gear.LevelUp(GearType::Ring));
    EXPECT_EQ(gear.GetGearLeveOfType(GearType::Ring), 1);
    EXPECT_EQ(Balance(CurrencyType::GearStone), 1);
}

TEST_F(GearManagerTest, AnUnreadableRecordStartsAFreshCollection) {
    // The JSON is cut off and cannot be parsed. The game must still launch, with no pieces and the
    // neutral damage multiplier of 1.
    game.Set("GearData", std::string("{\"playerGears\":["));
    Play("set IsChapterNew int 0\nset CurrentChapterIndex int 3\nlaunch");
    EXPECT_TRUE(GearManager::Instance()->Gear().Pieces().empty());
    EXPECT_EQ(WeaponStack::Instance()->gearDamageMultiplier, 1);
}

}  // namespace
}  // namespace qs
