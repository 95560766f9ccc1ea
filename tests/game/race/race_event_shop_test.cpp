/*
 * Tests the event shop from its rules up to its panel: why a purchase is refused, what an item
 * grants, whether the item table is sound, and what buying does in a running race. The rule tests
 * work on plain structs and need no game; the purchase tests launch one first, mostly from
 * RaceSave, and then call Shop::Buy with items made by Item. What they check afterwards is spread
 * over several keepers: tickets and gems in Prefs, and gear, pets, mounts and race energy with
 * their own managers or saves.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/base/enum_names.h"
#include "engine/scene/template_loader.h"
#include "engine/storage/prefs.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/shops/race_event_shop_items.h"
#include "game/race/shops/race_event_shop_panel_manager.h"
#include "game/race/shops/race_event_shop_purchases.h"
#include "game/race/shops/race_event_shop_rules.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/shop_offers.h"

namespace qs {
namespace {

namespace Shop = RaceEventShopPurchases;
using Type = RaceEventShopItemType;

/// A race in its ninth cycle, with tickets to spend.
constexpr std::string_view RaceSave =
    "set IsChapterNew int 0\nset LevelNo int 3\nset GameModeIndex int 5\nset GrowthEventTicketCount int 500\n"
    "set Velmora.Race.RunState.BundleV1 string {\"activeStableId\":\"1\",\"activeCycleIndex\":9,\"scopedStates\":[{"
    "\"scopeToken\":\"1.9\",\"ints\":[{\"key\":\"LevelNo\",\"value\":4}],\"floats\":[],\"strings\":[]}],"
    "\"globalInts\":[],\"globalFloats\":[],\"globalStrings\":[{\"key\":\"Velmora.Race.EventSeenV2\",\"value\":"
    "\"00000001|9\"}]}\nlaunch\nwait 1";

// Writes the amount into all four amount fields, so the item hands over the same number whatever
// its type. The mount, pet and gear ids keep their defaults, and a test that grants one sets it
// afterwards. An empty key leaves purchases uncounted.
RaceEventShopItemStruct Item(Type type, int amount, int price = 10, int limit = 0, std::string key = "") {
    return {.itemCurrencyType = type,
            .mountItemAmount = amount,
            .petItemAmount = amount,
            .gearItemAmount = amount,
            .inventoryItemAmount = amount,
            .priceAmount = price,
            .maxPurchaseCount = limit,
            .saveKey = std::move(key)};
}

// Tickets are read from Prefs, not from the race's scoped save, even while a race is on.
int Tickets() { return Prefs::GetInt("GrowthEventTicketCount"); }

TEST(RaceEventShopRules, APurchaseIsRefusedForTheFirstReasonThatStopsIt) {
    using Refusal = RaceEventShopRefusal;
    // Stands right at both borders: a balance of 40 meets a price of 40 but not 41, and a count of
    // 2 passes a limit of 3 but not of 2.
    const RaceEventShopBuyer able{.purchaseCount = 2, .balance = 40, .isAvailable = true, .canGrant = true};
    struct Case {
        RaceEventShopItemStruct item;
        RaceEventShopBuyer buyer;
        Refusal refusal;
    };
    const Case cases[] = {
        {Item(Type::Gems, 5, 40, 3), able, Refusal::None},
        // The price is the balance's to meet; a free item needs none.
        {Item(Type::Gems, 5, 41, 3), able, Refusal::TooDear},
        {Item(Type::Gems, 5, 0), {.isAvailable = true, .canGrant = true}, Refusal::None},
        {Item(Type::Gems, 5, -5), {.isAvailable = true, .canGrant = true}, Refusal::None},
        // The limit is of the cycle's count; none without a limit.
        {Item(Type::Gems, 5, 40, 2), able, Refusal::SoldOut},
        {Item(Type::Gems, 5, 40, 0),
         {.purchaseCount = 99, .balance = 40, .isAvailable = true, .canGrant = true},
         Refusal::None},
        // Sold out comes before closed, closed before too dear, too dear before what cannot be handed over.
        {Item(Type::MountCard, 1, 99, 2), {.purchaseCount = 2}, Refusal::SoldOut},
        {Item(Type::MountCard, 1, 99), {.canGrant = true}, Refusal::Locked},
        {Item(Type::MountCard, 1, 99), {.isAvailable = true}, Refusal::TooDear},
        {Item(Type::MountCard, 1, 40), {.balance = 40, .isAvailable = true}, Refusal::CannotGrant},
        // An item that hands nothing over is never sold.
        {Item(Type::PetCard, 0, 0), {.isAvailable = true, .canGrant = true}, Refusal::CannotGrant},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PurchaseRefusal(each.item, each.buyer), each.refusal)
            << EnumName(each.item.itemCurrencyType) << " price " << each.item.priceAmount << " limit "
            << each.item.maxPurchaseCount << " count " << each.buyer.purchaseCount;
    }
}

TEST(RaceEventShopRules, AnItemHandsOverTheAmountOfItsKindAsTheCurrencyThatShowsIt) {
    // Four different amounts, so that reading the wrong field gives a wrong number.
    RaceEventShopItemStruct item{
        .mountItemAmount = 1, .petItemAmount = 2, .gearItemAmount = 3, .inventoryItemAmount = 4};
    for (const auto [type, amount, currency] : {std::tuple{Type::MountCard, 1, CurrencyType::Gems},
                                                {Type::PetCard, 2, CurrencyType::Gems},
                                                {Type::GearCard, 3, CurrencyType::Gems},
                                                {Type::Gems, 4, CurrencyType::Gems},
                                                {Type::Energy, 4, CurrencyType::Energy},
                                                {Type::EpicChestKey, 4, CurrencyType::EpicChestKey},
                                                {Type::RaceEnergy, 4, CurrencyType::RaceEnergy}}) {
        item.itemCurrencyType = type;
        EXPECT_EQ(item.GetItemAmount(), amount) << EnumName(type);
        // The three kinds of cards have no currency of their own and report Gems, so this value
        // alone does not tell a card from gems.
        EXPECT_EQ(item.GetInventoryCurrencyType(), currency) << EnumName(type);
    }
    item.priceAmount = 40;
    EXPECT_EQ(item.PriceText(), SpriteTag(TextSprite::GrowthEventTicket) + "40");
}

// Gems go to the normal profile, where they are spent; energy, keys and race energy to the race's own.
TEST(RaceEventShopRules, EveryKindOfItemGrantsWhatItNamesToItsKeeper) {
    // One item carries mount 3, pet 4, gear 5 and the amounts 1 to 4 at the same time. The loop
    // changes its type alone, so the type must pick the right id and amount.
    auto item = OfferNamingEveryKind<RaceEventShopItemStruct>();
    const auto race = [](CurrencyType currency) {
        return GrantedItem{.kind = GrantKind::RaceCurrency, .id = static_cast<int>(currency), .amount = 4};
    };
    const std::map<Type, GrantedItem> expected{
        {Type::MountCard, {.kind = GrantKind::MountCard, .id = 3, .amount = 1}},
        {Type::PetCard, {.kind = GrantKind::PetCard, .id = 4, .amount = 2}},
        {Type::GearCard, GrantedItem::Gear(5, Rarity::Epic, 3)},
        {Type::Gems, GrantedItem::Of(CurrencyType::Gems, 4)},
        {Type::Energy, race(CurrencyType::Energy)},
        {Type::EpicChestKey, race(CurrencyType::EpicChestKey)},
        {Type::RaceEnergy, race(CurrencyType::RaceEnergy)},
    };
    // Walks the enum and not the map, so a type added later without an expected grant fails here
    // by name.
    for (const Type type : EnumValues<Type>()) {
        item.itemCurrencyType = type;
        // Must stop the test, since at() throws for a key that is not in the map.
        ASSERT_TRUE(expected.contains(type)) << EnumName(type);
        EXPECT_EQ(GrantedItemOf(item), expected.at(type)) << EnumName(type);
    }
}

using RaceEventShopContent = EngineTest;

TEST_F(RaceEventShopContent, LimitedItemsCountUnderKeysOfTheirOwnAndCostTicketsOnly) {
    std::set<std::string> keys;
    for (const RaceEventShopItemStruct& item : RaceEventShopItems().raceEventShopItemStructs) {
        EXPECT_EQ(item.priceCurrencyType, CurrencyType::GrowthEventTicket);
        EXPECT_EQ(item.priceSpriteIndex, TextSprite::GrowthEventTicket);
        // Both would land in balances of the race that nothing spends.
        EXPECT_NE(item.itemCurrencyType, Type::Energy);
        EXPECT_NE(item.itemCurrencyType, Type::EpicChestKey);
        // An amount of 0 would make the item one that is refused as CannotGrant at any price.
        EXPECT_GE(item.GetItemAmount(), 1);
        // insert reports false for a key that is already in the set. Two limited items under one
        // key would share a count, and buying one would use up the other's limit.
        if (item.maxPurchaseCount > 0) EXPECT_TRUE(keys.insert(item.saveKey).second) << item.saveKey;
    }
}

class RaceEventShop : public GameTest {};

// An item whose id names nothing is refused when bought, as the ids of 999 further down show, so a
// wrong id in the table would leave an offer that cannot be sold.
TEST_F(RaceEventShop, ItemsOfTheTableNameThingsThatExistAndCanBeGranted) {
    Play(RaceSave);
    for (const RaceEventShopItemStruct& item : RaceEventShopItems().raceEventShopItemStructs) {
        EXPECT_TRUE(Shop::CanGrant(item)) << EnumName(item.itemCurrencyType) << " " << item.saveKey;
    }
}

TEST_F(RaceEventShop, ALimitCountsDownInTheCycleAndAnItemWithoutKeyIsNeverCounted) {
    Play(RaceSave);
    const auto limited = Item(Type::Gems, 10, 10, 3, "Test.Gems");
    // The first number is what is left, not what was bought, so it falls from 3 to 2 with the
    // first purchase.
    EXPECT_EQ(limited.PurchaseLimitText(), "3/3");
    EXPECT_TRUE(Shop::Buy(limited));
    EXPECT_EQ(limited.PurchaseLimitText(), "2/3");
    EXPECT_TRUE(Shop::Buy(limited));
    EXPECT_TRUE(Shop::Buy(limited));
    EXPECT_TRUE(limited.IsMaxPurchaseReached());
    EXPECT_FALSE(Shop::Buy(limited));
    // Three purchases at 10 take the 500 tickets down to 470; the refused fourth costs nothing.
    EXPECT_EQ(Tickets(), 470);
    EXPECT_EQ(limited.GetRemainingPurchaseCount(), 0);

    // It has a limit of 1 but no key to count under, so its count stays at 0, the limit is not
    // reached and all three purchases succeed.
    const auto uncounted = Item(Type::Gems, 10, 0, 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shop::Buy(uncounted));
    EXPECT_EQ(uncounted.GetPurchaseCount(), 0);
    // Free, it spends nothing; gems reach the profile that spends them.
    EXPECT_EQ(Tickets(), 470);
    // Three purchases of the limited item and three of the uncounted one, at 10 gems each.
    EXPECT_EQ(Prefs::GetInt("GemsCount"), 60);

    // The next cycle counts afresh.
    Play("kill\nclock 475200\nlaunch\nwait 1");
    // The item holds no count itself but looks it up under its key in the current cycle's save, so
    // the same object now reads 0.
    EXPECT_EQ(limited.GetPurchaseCount(), 0);
}

TEST_F(RaceEventShop, WhatCannotBeHandedOverKeepsItsPriceAndGearComesInEveryCopy) {
    Play(RaceSave);
    // No pet, mount or gear has the id 999. The amounts and the price of 10 are fine, which leaves
    // the missing target as the reason for refusal.
    auto missingPet = Item(Type::PetCard, 5);
    missingPet.petData = 999;
    auto missingMount = Item(Type::MountCard, 5);
    missingMount.mountData = 999;
    auto missingGear = Item(Type::GearCard, 1);
    missingGear.gearData = 999;
    for (const auto& item : {missingPet, missingMount, missingGear, Item(Type::Gems, 0)}) {
        EXPECT_FALSE(Shop::Buy(item)) << EnumName(item.itemCurrencyType);
    }
    // Had the price been taken before the grant was checked, the four refused items would have
    // cost 40 tickets.
    EXPECT_EQ(Tickets(), 500);
    // One ticket more than the balance.
    auto tooDear = Item(Type::Gems, 5, 501);
    EXPECT_FALSE(Shop::Buy(tooDear));

    auto gear = Item(Type::GearCard, 3);
    gear.gearData = 29;
    gear.gearRarity = Rarity::Epic;
    // Each copy of a gear is a piece of its own in the inventory, not a number on a shared entry,
    // so copies are counted by walking the pieces.
    const auto copies = [] {
        return std::ranges::count_if(GearManager::Instance()->Gear().Pieces(),
                                     [](const GearRartiyTypePair& piece) { return piece.gearID == 29; });
    };
    const auto before = copies();
    EXPECT_TRUE(Shop::Buy(gear));
    // An amount of 3 must add three pieces; granting one piece for the whole purchase would give
    // before + 1.
    EXPECT_EQ(copies(), before + 3);

    auto pet = Item(Type::PetCard, 4);
    pet.petData = 3;
    // Find is dereferenced directly, so pet 3 needs an entry in the save already before the
    // purchase.
    const auto petCards = [] { return PetCardsManager::Instance()->GetPetSaveSettings().Find(3)->petCardCount; };
    const int petBefore = petCards();
    EXPECT_TRUE(Shop::Buy(pet));
    EXPECT_EQ(petCards(), petBefore + 4);

    auto mount = Item(Type::MountCard, 2);
    mount.mountData = 3;
    const int mountBefore = MountSaveLoad::GetMountSave(3)->mountCardCount;
    EXPECT_TRUE(Shop::Buy(mount));
    EXPECT_EQ(MountSaveLoad::GetMountSave(3)->mountCardCount, mountBefore + 2);

    const int energy = RaceEnergyManager::Instance()->GetCurrentEnergy();
    EXPECT_TRUE(Shop::Buy(Item(Type::RaceEnergy, 70)));
    // Bought energy is not held to the tank of 50: the full 70 is added to whatever was there.
    EXPECT_EQ(RaceEnergyManager::Instance()->GetCurrentEnergy(), energy + 70);
    // Gear, pet, mount and race energy went through at 10 tickets each: 500 - 40 = 460.
    EXPECT_EQ(Tickets(), 460);
}

TEST_F(RaceEventShop, OutsideARaceAnItemWhoseFeatureIsClosedIsLockedWithItsEra) {
    // Unlike RaceSave, this sets no race mode and no race state, so the unlocking of the normal
    // profile applies.
    Play("set IsChapterNew int 0\nset LevelNo int 3\nlaunch\nwait 1");
    auto mount = Item(Type::MountCard, 1);
    mount.mountData = 3;
    ASSERT_FALSE(mount.IsUnlocked());
    const int era = mount.GetUnlockEraIndex();
    ASSERT_GT(era, 0);
    // Five eras make a timeline, and both are shown counting from 1: an era index of 7 would read
    // Timeline 2, Era 3.
    EXPECT_EQ(mount.GetUnlockText(), fmt::format("Unlocks at\nTimeline {},\nEra {}", era / 5 + 1, era % 5 + 1));
    EXPECT_FALSE(Shop::Buy(mount));
    // Gems depend on no feature, so they are open in the same profile that locks the mount.
    EXPECT_TRUE(Item(Type::Gems, 1).IsUnlocked());
}

TEST_F(RaceEventShop, AFailedLoadFreesTheScreenAndOneClosedWhileLoadingStaysHidden) {
    Play(RaceSave);
    RaceEventShopPanelManager& shop = *RaceEventShopPanelManager::Instance();
    auto& templates = Slot<TemplateLoader>();
    // The template's delivery is set to fail after one frame, and the wait below leaves time for
    // it.
    templates.SetDelivery(RaceEventShopPanelManager::PanelKey, {.frames = 1, .fails = true});
    shop.OpenPanel();
    game.Wait(0.3);
    EXPECT_FALSE(shop.IsPanelOpen());

    templates.SetDelivery(RaceEventShopPanelManager::PanelKey, {.frames = 30});
    shop.OpenPanel();
    // The close comes while the template is still on its way, since delivery takes thirty frames.
    // The panel that arrives late must not appear.
    shop.ClosePanel();
    game.Wait(1);
    // The start text goes away on a tap, which proves that neither the failed load nor the
    // abandoned one has left anything over the screen that swallows input.
    Play("expect-no Event Shop\ntap Tap to start\nwait 0.5\nexpect-no Tap to start");
}

}  // namespace
}  // namespace qs
