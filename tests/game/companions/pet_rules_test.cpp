/*
 * Checks the pet rules that work on plain data: repairing and extending a stored save, unlocking,
 * upgrading and equipping pets, opening slots, adding up bonuses, and pricing and drawing summons.
 * Pet builds a small definition and Stable a small save. The actions change that save in place and
 * report through their result whether they did, so many tests compare the save before and after a
 * refusal. A pet's state lives in two places, its card record and the slot list, which the equip
 * actions must keep in step.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/base/json_record.h"
#include "game/companions/pets/pet_summon_rules.h"
#include "support/engine_test.h"

namespace qs {
namespace {

// The caps are close to the base values so that a few levels reach them: damage goes 10, 12, 14
// and stops at level 3, while the cooldown falls from 1 towards its floor of 0.5.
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
    // The record has no slot list and knows only pet 4. RepairSlots fills in the default slots,
    // and AppendMissing adds pet 0 behind the stored record, so the stored order and level
    // survive. The second call finds nothing to add and returns false, which tells a caller that
    // there is no change to store.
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
    // A list of two slots is a valid save and must not be extended to three. Asking for a slot
    // outside the list gives EmptySlot instead of reading past its end.
    two.RepairSlots();
    EXPECT_EQ(two.petCardSlotSaves.size(), 2);
    EXPECT_EQ(two.SlotOf(4), 0);
    EXPECT_EQ(two.FirstEmptySlot(), 1);
    EXPECT_EQ(two.SlotPet(7), EmptySlot);
    // The exact text fixes the stored names, the field order and the numbers of the closed slots;
    // a change here would mean that existing saves read differently.
    EXPECT_EQ(
        ToJsonText(PetSaveSettings{.petCardSlotSaves = PetSaveSettings::DefaultSlots(), .petCardSaves = {{.Id = 0}}}),
        R"({"petCardSlotSaves":[{"slotNumber":0,"petId":-1},{"slotNumber":1,"petId":-2},)"
        R"({"slotNumber":2,"petId":-3}],"petCardSaves":[{"Id":0,"level":1,"petCardCount":0,"petCardStatusType":1}]})");
}

TEST(PetCards, UnlockingTakesTheFirstLevelsCardsAndUpgradingFoodToo) {
    const PetData pet = Pet(0);
    // Costs are the per-level amounts times the current level: 5 × 3 cards and 10 × 3 food.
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
    // Cards and food would suffice, but the status is left at its default, Locked, and a locked
    // pet can't be upgraded.
    EXPECT_FALSE(CanUpgrade(pet, {.level = 3, .petCardCount = 15}, 30));
}

/// Pet 0 owned at level 3 in slot 0, pet 1 locked; the second slot is still closed by the summon level.
PetSaveSettings Stable() {
    using enum PetCardStatusType;
    return {.petCardSlotSaves = {{0, 0}, {SummonSlot, SummonLockedSlot}, {CardSlot, CardLockedSlot}},
            .petCardSaves = {{.Id = 0, .level = 3, .petCardCount = 20, .petCardStatusType = Equipped},
                             {.Id = 1, .petCardCount = 4}}};
}

TEST(PetActions, UnlockingAndUpgradingSpendTheCardsAndRefusalsChangeNothing) {
    const PetData owned = Pet(0), locked = Pet(1);
    PetSaveSettings save = Stable();
    // Short of cards, owned already, or without a record.
    EXPECT_FALSE(UnlockPet(locked, save));
    EXPECT_FALSE(UnlockPet(owned, save));
    EXPECT_FALSE(UnlockPet(Pet(7), save));
    EXPECT_FALSE(UpgradePet(locked, save, 1000));
    EXPECT_FALSE(UpgradePet(owned, save, 29));
    EXPECT_FALSE(UpgradePet(Pet(7), save, 1000));
    // Comparing the whole save as text also catches a refusal that had already taken cards or
    // touched a slot.
    EXPECT_EQ(ToJsonText(save), ToJsonText(Stable()));

    // The food held goes in as a plain number and the cost comes back, so the save itself loses
    // only cards: 20 - 15 leaves 5. Taking the food is left to the caller.
    const std::optional<PetUpgradeCost> paid = UpgradePet(owned, save, 30);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->food, 30);
    EXPECT_EQ(*save.Find(0),
              (PetCardSave{.Id = 0, .level = 4, .petCardCount = 5, .petCardStatusType = PetCardStatusType::Equipped}));

    // Unlocking at level 1 costs 5 cards, so 2 of the 7 remain and the level stays 1.
    save.Find(1)->petCardCount = 7;
    EXPECT_TRUE(UnlockPet(locked, save));
    EXPECT_EQ(*save.Find(1),
              (PetCardSave{.Id = 1, .petCardCount = 2, .petCardStatusType = PetCardStatusType::Unlocked}));
}

TEST(PetActions, EquippingTakesAnOpenSlotAndSendsTheReplacedPetBackToTheList) {
    using enum PetCardStatusType;
    PetSaveSettings save = Stable();
    save.Find(1)->petCardStatusType = Unlocked;
    // Outside the list, or closed by the summon level or the Pets card.
    for (const int slot : {-1, 3, SummonSlot, CardSlot}) EXPECT_FALSE(EquipPet(1, slot, save)) << slot;
    EXPECT_EQ(ToJsonText(save.petCardSlotSaves), ToJsonText(Stable().petCardSlotSaves));

    // One call has to update three things: the slot's pet, the status of the pet moving in and the
    // status of the one moving out. Missing the last would leave pet 0 marked as equipped with no
    // slot holding it.
    EXPECT_TRUE(EquipPet(1, 0, save));
    EXPECT_EQ(save.SlotPet(0), 1);
    EXPECT_EQ(save.Find(1)->petCardStatusType, Equipped);
    EXPECT_EQ(save.Find(0)->petCardStatusType, Unlocked);

    // The result is the index of the slot that was freed, or -1 if the pet was in none; 0 is
    // therefore a success and must not be read as false.
    EXPECT_EQ(UnequipPet(1, save), 0);
    EXPECT_EQ(save.SlotPet(0), EmptySlot);
    EXPECT_EQ(save.Find(1)->petCardStatusType, Unlocked);
    // A pet in no slot only goes back to the list.
    save.Find(0)->petCardStatusType = Equipped;
    EXPECT_EQ(UnequipPet(0, save), -1);
    EXPECT_EQ(save.Find(0)->petCardStatusType, Unlocked);
}

TEST(PetActions, CardsAddUpAndALockedPetWithEnoughWaitsToBeUnlocked) {
    const std::vector<PetData> pets{Pet(0), Pet(1)};
    PetSaveSettings save = Stable();
    EXPECT_FALSE(AddPetCards(7, 3, save));
    // Pet 0 already has 20 cards, so a plain int addition would overflow, which is undefined in
    // C++. The count stops at the largest int instead.
    EXPECT_TRUE(AddPetCards(0, std::numeric_limits<int>::max(), save));
    EXPECT_EQ(save.Find(0)->petCardCount, std::numeric_limits<int>::max());

    // A summon marks the pet only if it had its cards before the new ones; the page's cards mark it once it has.
    EXPECT_TRUE(AddSummonedCards(pets[1], 1, save));
    EXPECT_EQ(save.Find(1)->petCardStatusType, PetCardStatusType::Locked);
    EXPECT_TRUE(MarkReadyToUnlock(pets, save));
    EXPECT_FALSE(MarkReadyToUnlock(pets, save));
    EXPECT_EQ(save.Find(1)->petCardStatusType, PetCardStatusType::WaitingUnlock);
    save.Find(1)->petCardStatusType = PetCardStatusType::Locked;
    EXPECT_TRUE(AddSummonedCards(pets[1], 1, save));
    EXPECT_EQ(*save.Find(1),
              (PetCardSave{.Id = 1, .petCardCount = 6, .petCardStatusType = PetCardStatusType::WaitingUnlock}));
    EXPECT_EQ(save.Find(0)->petCardStatusType, PetCardStatusType::Equipped);
}

TEST(PetActions, TheSummonLevelAndThePetsCardOpenTheirSlots) {
    PetSaveSettings save = Stable();
    // True means that the slot was opened by this call. Below the level index, or with the slot
    // already open, the save stays as it is, so the call can be repeated without emptying a slot
    // in use.
    EXPECT_FALSE(OpenSummonSlot(SummonSlotLevelIndex - 1, save));
    EXPECT_TRUE(OpenSummonSlot(SummonSlotLevelIndex, save));
    EXPECT_FALSE(OpenSummonSlot(SummonSlotLevelIndex, save));
    EXPECT_EQ(save.SlotPet(SummonSlot), EmptySlot);

    EXPECT_FALSE(CloseCardSlot(save));
    EXPECT_TRUE(OpenCardSlot(save));
    EXPECT_TRUE(EquipPet(1, CardSlot, save));
    // Bought again while it lasts, the card leaves its slot's pet where it is.
    EXPECT_FALSE(OpenCardSlot(save));
    EXPECT_EQ(save.SlotPet(CardSlot), 1);
    // Once it is over, the pet goes back to the list.
    EXPECT_TRUE(CloseCardSlot(save));
    EXPECT_EQ(save.SlotPet(CardSlot), CardLockedSlot);
    EXPECT_EQ(save.Find(1)->petCardStatusType, PetCardStatusType::Unlocked);

    // A save with only two slots has no card slot to open or close, and both calls must refuse
    // rather than index past the list.
    PetSaveSettings twoSlots{.petCardSlotSaves = {{0, EmptySlot}, {1, EmptySlot}}};
    EXPECT_FALSE(OpenCardSlot(twoSlots));
    EXPECT_FALSE(CloseCardSlot(twoSlots));
}

TEST(PetActions, TheCardsShowTheOwnedFirstAndThoseReadyToUnlockBeforeTheLocked) {
    using enum PetCardStatusType;
    const std::vector<PetData> pets{Pet(0, Rarity::Common), Pet(1, Rarity::Epic),   Pet(2, Rarity::Rare),
                                    Pet(3, Rarity::Epic),   Pet(4, Rarity::Common), Pet(5, Rarity::Rare)};
    const PetSaveSettings save{.petCardSaves = {{.Id = 0, .petCardStatusType = Unlocked},
                                                {.Id = 1, .petCardStatusType = Unlocked},
                                                {.Id = 2, .petCardStatusType = Equipped},
                                                {.Id = 3},
                                                {.Id = 4},
                                                {.Id = 5, .petCardStatusType = WaitingUnlock}}};
    // Equipped pet 2 leads the unlocked 1 and 0, pet 5 waits for its unlock, and the locked 4 and
    // 3 end the list. In this data the unlocked pets run from Epic to Common, the locked ones from
    // Common to Epic.
    EXPECT_THAT(CardOrder(pets, save), testing::ElementsAre(2, 1, 0, 5, 4, 3));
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
    // Steps are whole: level 4 has none, level 9 has one and level 10 has two, at 2 per step. The
    // record for pet 9 has no matching definition, so its level 20 must add nothing.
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
    // Totals are in percent, the run's bonuses in fractions: 20 on the cooldown makes a fire rate
    // multiplier of 1.2. Crit chance is held at 0.2, although 30 owned and 50 from the build come
    // in. A bonus type without an entry leaves its multiplier at 1.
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
    // Unlike the card's stats, the shot counts level 1 as one step above the base and ignores the
    // damage cap of 14: 50 + 10 gives 60, times 1.1 and 205 percent gives 135.3, hence 135. The
    // cooldown is 1 - 0.2, and the fire rate multiplier of 2 is divided by it.
    const PetShot shot = ShotOf(pet, 1, 205, {.damageMultiplier = 1.1f, .fireRateMultiplier = 2});
    EXPECT_EQ(shot.damage, 135);
    EXPECT_FLOAT_EQ(shot.fireRate, 2 / 0.8f);
    EXPECT_FLOAT_EQ(shot.range, 31);
    // At level 5 the cooldown would be 0, and below it negative.
    for (const int level : {5, 8}) EXPECT_FLOAT_EQ(ShotOf(pet, level, 100, {}).fireRate, 2) << level;
}

TEST(SummonProgress, RisesByWholeLevelsWithoutDriftAndGoesRoundAtTheTop) {
    const std::vector<float> bars{5, 5, 5, 10, 10};
    // Levels count from 0 here, so level 3 uses the fourth bar, 10, and starts at 9. Adding 10
    // makes 19: one full bar and 9 on level 4. There another 10 fills the last bar, and the 9 left
    // over starts it again on the same level.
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
    // 0.01 has no exact float form, so simply adding it 100 times could miss the full bar; the
    // exact comparison with 0 below would show that.
    for (int i = 0; i < 100; ++i) single.Add(hundred, 1);
    EXPECT_EQ(single.currentLevel, 1);
    EXPECT_EQ(single.summonProgress, 0);

    SummonProgress stored{.currentLevel = 40, .summonProgress01 = 3};
    stored.Clamp(bars);
    EXPECT_EQ(stored.currentLevel, 4);
    EXPECT_EQ(stored.summonProgress01, 1);
    // With no bars, or a bar of 0, the threshold is 1, which keeps it usable as a divisor when
    // progress is turned into a fraction.
    EXPECT_EQ(SummonProgress{}.CurrentThreshold({}), 1);
    EXPECT_EQ(SummonProgress{}.CurrentThreshold({0}), 1);
}

TEST(SummonPrice, EggsWhileAsManyAreHeldElseGems) {
    using enum CurrencyType;
    const struct {
        int repeat, eggs;
        SummonPrice price;
    } cases[] = {
        {1, 1, {PetEgg, 1, "spend_petEgg_roll_button"}},
        {1, 0, {Gems, 100, "spend_gems_roll_button"}},
        {10, 10, {PetEgg, 10, "spend_petEgg_roll_button"}},
        // With fewer than ten eggs the ten asks for gems, while one still takes an egg.
        {10, 9, {Gems, 900, "spend_gems_roll_button"}},
        {1, 9, {PetEgg, 1, "spend_petEgg_roll_button"}},
    };
    for (const auto& [repeat, eggs, price] : cases) {
        const SummonPrice found = SummonPriceFor(repeat, eggs);
        EXPECT_EQ(found.currency, price.currency) << repeat << " with " << eggs;
        EXPECT_EQ(found.amount, price.amount) << repeat << " with " << eggs;
        EXPECT_STREQ(found.source, price.source) << repeat << " with " << eggs;
    }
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

    // Legendary has weight but no pets, and Common has a pet but weight 0, so neither may be
    // drawn. The result is then the same fallback as for a missing row.
    const PetLevelRarityListStruct petless{{{Rarity::Legendary, 50}, {Rarity::Common, 0}}};
    EXPECT_EQ(PickWeightedRarity(&petless, buckets, 0.5f), Rarity::Rare);
    const PetLevelRarityListStruct zeros{{{Rarity::Legendary, 0}, {Rarity::Epic, 0}}};
    EXPECT_THAT(PickWeightedRarity(&zeros, buckets, 0.5f), testing::AnyOf(Rarity::Epic, Rarity::Rare));
    EXPECT_EQ(PickWeightedRarity(nullptr, buckets, 0.5f), Rarity::Rare);
    EXPECT_EQ(PickAnyAvailableRarity({}), Rarity::Base);
    // This call takes no draw value, so the test uses a rarity with a single pet to have one
    // possible answer; a rarity without pets gives -1.
    EXPECT_EQ(RandomPetOfRarity(buckets, Rarity::Common), 1);
    EXPECT_EQ(RandomPetOfRarity(buckets, Rarity::Mythic), -1);
}

}  // namespace
}  // namespace qs
