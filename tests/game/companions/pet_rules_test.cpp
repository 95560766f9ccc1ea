#include <gmock/gmock.h>

#include "engine/base/json_record.h"
#include "game/companions/pets/pet_summon_rules.h"
#include "support/engine_test.h"

namespace qs {
namespace {

PetData Pet(int id, Rarity rarity = Rarity::Base) {
    return {.petID = id,
            .rarity = rarity,
            .petStats = {.petBaseDamage = 10,
                         .petBaseFireRateCooldown = 1,
                         .petBaseRange = 30,
                         .petDamagePerLevel = 2,
                         .petFireRateCooldownPerLevel = 0.2f,
                         .petRangePerLevel = 1,
                         .petDamageCap = 14,
                         .petFireRateCooldownCap = 0.5f,
                         .petRangeCap = 31},
            .permanentBoost = {.boostAmountPerStep = 2, .boostType = PetBoostType::CritChance},
            .petNeedCardPerLevel = 5,
            .petNeedFoodPerLevel = 10};
}

TEST(PetSave, AStoredRecordIsRepairedAndGetsARecordForEveryNewPet) {
    const std::vector<PetData> pets{Pet(0), Pet(4)};
    PetSaveSettings save = ParseJson<PetSaveSettings>(R"({"petCardSaves":[{"Id":4,"level":3,"petCardCount":2}]})");
    save.RepairSlots();
    EXPECT_EQ(save.petCardSlotSaves, PetSaveSettings::DefaultSlots());
    EXPECT_TRUE(save.AppendMissing(pets));
    EXPECT_FALSE(save.AppendMissing(pets));
    ASSERT_EQ(save.petCardSaves.size(), 2);
    EXPECT_EQ(save.petCardSaves[1], (PetCardSave{.Id = 0, .level = 1, .petCardStatusType = PetCardStatusType::Locked}));
    EXPECT_EQ(save.petCardSaves[0].level, 3);

    PetSaveSettings two = ParseJson<PetSaveSettings>(R"({"petCardSlotSaves":[{"slotNumber":0,"petId":4},
        {"slotNumber":1,"petId":-1}]})");
    two.RepairSlots();
    EXPECT_EQ(two.petCardSlotSaves.size(), 2);
    EXPECT_EQ(two.SlotOf(4), 0);
    EXPECT_EQ(two.FirstEmptySlot(), 1);
    EXPECT_EQ(two.SlotPet(7), EmptySlot);
    EXPECT_EQ(
        ToJsonText(PetSaveSettings{.petCardSlotSaves = PetSaveSettings::DefaultSlots(), .petCardSaves = {{.Id = 0}}}),
        R"({"petCardSlotSaves":[{"slotNumber":0,"petId":-1},{"slotNumber":1,"petId":-2},)"
        R"({"slotNumber":2,"petId":-3}],"petCardSaves":[{"Id":0,"level":1,"petCardCount":0,"petCardStatusType":1}]})");
}

TEST(PetCards, UnlockingTakesTheFirstLevelsCardsAndUpgradingFoodToo) {
    const PetData pet = Pet(0);
    EXPECT_EQ(UpgradeCost(pet, 3).cards, 15);
    EXPECT_EQ(UpgradeCost(pet, 3).food, 30);
    using enum PetCardStatusType;
    EXPECT_FALSE(CanUnlock(pet, {.petCardCount = 4}));
    EXPECT_TRUE(CanUnlock(pet, {.petCardCount = 5}));
    EXPECT_TRUE(CanUnlock(pet, {.petCardCount = 5, .petCardStatusType = WaitingUnlock}));
    EXPECT_FALSE(CanUnlock(pet, {.petCardCount = 5, .petCardStatusType = Unlocked}));
    const PetCardSave owned{.level = 3, .petCardCount = 15, .petCardStatusType = Equipped};
    EXPECT_TRUE(CanUpgrade(pet, owned, 30));
    EXPECT_FALSE(CanUpgrade(pet, owned, 29));
    EXPECT_FALSE(CanUpgrade(pet, {.level = 3, .petCardCount = 15}, 30));
}

TEST(PetCards, ShownStatsStartAtTheBaseAndStayWithinTheirCaps) {
    const PetData pet = Pet(0);
    const float damage[] = {10, 12, 14, 14};
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(CardStats(pet, level).damage, damage[level - 1]) << level;
    EXPECT_FLOAT_EQ(CardStats(pet, 2).cooldown, 0.8f);
    EXPECT_FLOAT_EQ(CardStats(pet, 9).cooldown, 0.5f);
    EXPECT_FLOAT_EQ(CardStats(pet, 9).range, 31);
}

TEST(PetBonuses, OwnedPetsAddAStepForEveryFiveLevels) {
    const std::vector<PetData> pets{Pet(0), Pet(1), Pet(2)};
    using enum PetCardStatusType;
    const auto totalAt = [&](int level, PetCardStatusType status) {
        const PetSaveSettings save{.petCardSaves = {{.Id = 0, .level = level, .petCardStatusType = status},
                                                    {.Id = 9, .level = 20, .petCardStatusType = Unlocked}}};
        return OwnedBoostTotals(pets, save)[static_cast<int>(PetBoostType::CritChance)];
    };
    EXPECT_EQ(totalAt(4, Unlocked), 0);
    EXPECT_EQ(totalAt(9, Unlocked), 2);
    EXPECT_EQ(totalAt(10, Equipped), 4);
    EXPECT_EQ(totalAt(10, WaitingUnlock), 0);

    PetBoostTotals owned{};
    owned[static_cast<int>(PetBoostType::CritChance)] = 30;
    owned[static_cast<int>(PetBoostType::GlobalDamage)] = 10;
    owned[static_cast<int>(PetBoostType::CritDamage)] = 30;
    PetBuildTotals build{};
    build[static_cast<int>(PetBuildType::Cooldown)] = 20;
    build[static_cast<int>(PetBuildType::CritChance)] = 50;
    const PetRunBonuses bonuses = RunBonusesOf(owned, build);
    EXPECT_FLOAT_EQ(bonuses.critChance, 0.2f);
    EXPECT_FLOAT_EQ(bonuses.petDamageMultiplier, 1.1f);
    EXPECT_FLOAT_EQ(bonuses.damageMultiplicationFactor, 1.08f);
    EXPECT_FLOAT_EQ(bonuses.critDamageMultiplier, 0.1f);
    EXPECT_FLOAT_EQ(bonuses.pets.fireRateMultiplier, 1.2f);
    EXPECT_FLOAT_EQ(bonuses.pets.rangeMultiplier, 1);
}

TEST(PetShots, TheRunCountsTheStoredLevelAndNeverFiresWithoutEnd) {
    PetData pet = Pet(0);
    pet.petStats.petBaseDamage = 50;
    pet.petStats.petDamagePerLevel = 10;
    const PetShot shot = ShotOf(pet, 1, 205, {.damageMultiplier = 1.1f, .fireRateMultiplier = 2});
    EXPECT_EQ(shot.damage, 135);
    EXPECT_FLOAT_EQ(shot.fireRate, 2 / 0.8f);
    EXPECT_FLOAT_EQ(shot.range, 31);
    // At level 5 the cooldown would be 0, and below it negative.
    for (const int level : {5, 8}) EXPECT_FLOAT_EQ(ShotOf(pet, level, 100, {}).fireRate, 2) << level;
}

TEST(SummonProgress, RisesByWholeLevelsWithoutDriftAndGoesRoundAtTheTop) {
    const std::vector<float> bars{5, 5, 5, 10, 10};
    SummonProgress progress{.currentLevel = 3, .summonProgress01 = 0.9f};
    progress.Add(bars, 10);
    EXPECT_EQ(progress.currentLevel, 4);
    EXPECT_FLOAT_EQ(progress.summonProgress, 9);
    progress.Add(bars, 10);
    EXPECT_EQ(progress.currentLevel, 4);
    EXPECT_FLOAT_EQ(progress.summonProgress, 9);

    // Stored as a fraction, a bar of 100 still fills with 100 single summons.
    const std::vector<float> hundred{100, 100};
    SummonProgress single;
    for (int i = 0; i < 100; ++i) single.Add(hundred, 1);
    EXPECT_EQ(single.currentLevel, 1);
    EXPECT_EQ(single.summonProgress, 0);

    SummonProgress stored{.currentLevel = 40, .summonProgress01 = 3};
    stored.Clamp(bars);
    EXPECT_EQ(stored.currentLevel, 4);
    EXPECT_EQ(stored.summonProgress01, 1);
    EXPECT_EQ(SummonProgress{}.CurrentThreshold({}), 1);
    EXPECT_EQ(SummonProgress{}.CurrentThreshold({0}), 1);
}

using SummonDraws = EngineTest;

TEST_F(SummonDraws, FollowTheWeightsAndFallBackToRaritiesThatHavePets) {
    const std::vector<PetData> pets{Pet(0, Rarity::Rare), Pet(1, Rarity::Common), Pet(2, Rarity::Epic)};
    const RarityBuckets buckets = BuildRarityBuckets(pets);
    // A draw on a boundary goes to the earlier entry.
    const PetLevelRarityListStruct row{{{Rarity::Common, 32}, {Rarity::Rare, 16}, {Rarity::Epic, 16}}};
    EXPECT_EQ(PickWeightedRarity(&row, buckets, 0.5f), Rarity::Common);
    EXPECT_EQ(PickWeightedRarity(&row, buckets, 0.51f), Rarity::Rare);
    EXPECT_EQ(PickWeightedRarity(&row, buckets, 1), Rarity::Epic);

    const PetLevelRarityListStruct petless{{{Rarity::Legendary, 50}, {Rarity::Common, 0}}};
    EXPECT_EQ(PickWeightedRarity(&petless, buckets, 0.5f), Rarity::Rare);
    const PetLevelRarityListStruct zeros{{{Rarity::Legendary, 0}, {Rarity::Epic, 0}}};
    EXPECT_THAT(PickWeightedRarity(&zeros, buckets, 0.5f), testing::AnyOf(Rarity::Epic, Rarity::Rare));
    EXPECT_EQ(PickWeightedRarity(nullptr, buckets, 0.5f), Rarity::Rare);
    EXPECT_EQ(PickAnyAvailableRarity({}), Rarity::Base);
    EXPECT_EQ(RandomPetOfRarity(buckets, Rarity::Common), 1);
    EXPECT_EQ(RandomPetOfRarity(buckets, Rarity::Mythic), -1);
}

}  // namespace
}  // namespace qs
