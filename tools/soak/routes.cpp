#include "soak/routes.h"

#include <random>

#include "engine/storage/record.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/core/game_mode.h"
#include "game/core/util/feature_gate.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_panel_data_manager.h"
#include "game/mine/mine_save.h"
#include "game/mine/mine_tool_drag_controller.h"
#include "game/mine/treasure_save.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/race/entry/race_button.h"
#include "game/race/shops/race_event_shop_rules.h"
#include "game/race/shops/race_shop_purchases.h"
#include "game/race/shops/race_shop_rules.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/equipment_chores.h"
#include "playtest/bot/gacha_chores.h"
#include "playtest/bot/mine_chores.h"
#include "playtest/bot/pet_chores.h"
#include "playtest/bot/race_chores.h"
#include "playtest/bot/stable_chores.h"
#include "playtest/bot/track_chores.h"
#include "playtest/sight.h"

namespace qs::soak {
namespace {

constexpr int Plenty = 20000;

std::function<bool()> Unlocked(FeatureType feature) {
    return [feature] { return Extentions::IsFeatureUnlocked(feature); };
}

std::pair<std::string, PrefValue> Gift(CurrencyType type, int amount = Plenty) {
    return {GetCurrencyKey(type), amount};
}

/// Taps the cards at random, each after the anvil's longest swing, which takes no taps: otherwise the real program,
/// which takes longer over the same taps, would be taken by other ones than the driver.
void BuyCards(Driver& driver) {
    constexpr int Taps = 30;
    constexpr double LeastBetweenTaps = 0.85, MostBetweenTaps = 1.1;
    std::mt19937_64 dice(driver.Options().seed);
    for (int tap = 0; tap < Taps; ++tap) {
        driver.TapNode(CardNames[dice() % CardNames.size()]);
        driver.Wait(std::uniform_real_distribution(LeastBetweenTaps, MostBetweenTaps)(dice));
    }
}

/// One egg at a time, each hatched and its card shown.
void SummonPets(Driver& driver) {
    constexpr int Summons = 8;
    bot::SummonPets(driver, Summons);
}

/// Taps what the page shows by that name, up to that often, and closes what each tap hands over.
void TapEach(Driver& driver, std::string_view name, int most) {
    for (int tap = 0; tap < most && Sight::TapPointOfNode(name); ++tap) {
        bot::TapAndLook(driver, name);
        if (Sight::TapPointOfNode("RewardsPanel")) bot::TapAndLook(driver, "RewardsPanel");
    }
}

/// Draws, takes the free gift pack, and then the packs that a video pays for.
void DrawAndTakePacks(Driver& driver) {
    constexpr int MostVideos = 2;
    bot::DrawInTheGacha(driver);
    if (!Sight::TapPointOfNode("Gacha")) return;
    bot::TapAndLook(driver, "Gacha");
    if (Sight::TapPointOfNode("GiftPacks")) {
        bot::TapAndLook(driver, "GiftPacks");
        TapEach(driver, "Watch", MostVideos);
    }
    bot::ClearTheWay(driver);
}

void ClaimTracks(Driver& driver) {
    bot::ClaimTimedEventFund(driver);
    bot::ClaimFunds(driver);
    bot::ClaimSeasonPass(driver);
}

LedgerLine MountLine(std::string name, int MountSave::* member) {
    return {std::move(name), [member] {
                std::int64_t sum = 0;
                for (const MountSave& mount : MountSaveLoad::Instance()->data.mountSaves) sum += mount.*member;
                return sum;
            }};
}

LedgerLine Goods(LedgerLine line, std::string kind) {
    line.kind = std::move(kind);
    return line;
}

LedgerLines AllBalances() {
    LedgerLines lines;
    for (int type = 0; type < CurrencyTypeCount; ++type) {
        // Energy comes back with the clock.
        if (type != static_cast<int>(CurrencyType::Energy)) lines.push_back(BalanceLine(CurrencyType(type)));
    }
    return lines;
}

LedgerLines Joined(LedgerLines lines, const LedgerLines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// The race

/// Into the race that the save has joined, its shop's packs and energy, its market's items for tickets and its fund's
/// rows, and out again.
void ShopInTheRace(Driver& driver) {
    constexpr int MostPurchases = 3;
    if (!InRaceMode()) bot::TapIntoTheNextScene(driver, "RaceButton");
    for (const char* page : {"EnergyTab", "MarketTab"}) {
        bot::TapAndLook(driver, page);
        TapEach(driver, "Buy", MostPurchases);
        bot::TapAndLook(driver, "RaceTab");
    }
    bot::TapAndLook(driver, "Fund");
    TapEach(driver, "PremiumPass", 1);
    TapEach(driver, "Claim", MostPurchases);
    if (Sight::TapPointOfNode("Close")) bot::TapAndLook(driver, "Close");
    bot::TapIntoTheNextScene(driver, "LeaveTab");
}

bool IsARaceOn() {
    RaceEventWindow window;
    bool isActiveNow = false;
    return Extentions::IsFeatureUnlocked(FeatureType::Race) && TryGetLeaderboardRaceWindow(window, isActiveNow) &&
           isActiveNow;
}

/// The stored balances of the main game and of the race under way, which the race's currency bar shows in turn; the
/// energies come back with the clock.
LedgerLines BalancesInAndOutOfTheRace() {
    LedgerLines lines;
    for (int each = 0; each < CurrencyTypeCount; ++each) {
        const auto type = CurrencyType(each);
        if (type == CurrencyType::Energy || type == CurrencyType::RaceEnergy) continue;
        for (const auto scope : {GameplaySaveScope::NormalProfile, GameplaySaveScope::RaceEvent}) {
            lines.push_back(
                {CurrencyName(type) + (scope == GameplaySaveScope::RaceEvent ? " in the race" : ""), [type, scope] {
                     return std::int64_t{GameplaySaveScopeStorage::GetInt(GetCurrencyKey(type), 0, scope)};
                 }});
        }
    }
    return lines;
}

LedgerLines RaceLines() {
    LedgerLines lines = BalancesInAndOutOfTheRace();
    lines.push_back({"race shop purchases",
                     [] {
                         std::int64_t sum = 0;
                         for (const RaceShopPackData& pack : RaceShopConfig().packOffers)
                             sum += RaceShopPurchaseLimitTracker::GetPurchaseCount(pack.iapProduct);
                         return sum;
                     },
                     "shop"});
    lines.push_back({"market purchases",
                     [] {
                         std::int64_t sum = 0;
                         for (const RaceEventShopItemStruct& item : RaceEventShopItems().raceEventShopItemStructs)
                             sum += item.GetPurchaseCount();
                         return sum;
                     },
                     "market"});
    // The race's funds are kept with the race.
    lines.push_back({"race fund rows",
                     [] {
                         std::int64_t rows = 0;
                         for (const char* key : {"Race Fund_0SaveData", "Race Fund_1SaveData"}) {
                             const auto record = Json::TryParse(
                                 GameplaySaveScopeStorage::GetString(key, "", GameplaySaveScope::RaceEvent));
                             if (!record || !record->IsObject()) continue;
                             for (const auto& [name, value] : record->Members()) {
                                 if (value.IsString() && name.ends_with("Flags"))
                                     rows += std::ranges::count(value.AsString(), '1');
                                 if (value.IsBool() && value.AsBool()) ++rows;
                             }
                         }
                         return rows;
                     },
                     "fund"});
    return lines;
}

// The mine

LedgerLines MineLines() {
    // A pickaxe cell holds one to three pickaxes, rolled as it breaks, and the real game rolls its own.
    constexpr int PickaxesRolledApart = 2;
    LedgerLine pickaxes = BalanceLine(CurrencyType::Pickaxe);
    pickaxes.rolledSource = MineToolDragController::FoundPickaxesSource;
    pickaxes.rollSpread = PickaxesRolledApart;
    // A swing cracks the rock, which the cells' health keeps, or breaks a cell, which adds it to the record's changed
    // cells with no health at all (`sx` is 1 in each of them), or moves the window down, which drops the rows above
    // from the record: the depth counts too. How much ore a cell holds is rolled as it breaks, so the ledger counts
    // the cells and not the ore; the mine's own tests see that each is paid once.
    return {pickaxes,
            Goods(RecordSumLine(MineSaveSystem::CountsKey), "digs"),
            Goods(RecordSumLine(MineSaveSystem::RecordKey, "hp"), "digs"),
            Goods(RecordSumLine(MineSaveSystem::RecordKey, "sx"), "digs"),
            Goods(RecordSumLine(MineSaveSystem::RecordKey, "baseStreamRow"), "digs"),
            {"opened treasures",
             [] { return std::int64_t(LoadRecord<TreasureSaveData>(TreasureSaveSystem::PrefsKey).ids.size()); },
             "treasures"}};
}

std::vector<Route> MakeRoutes() {
    using enum CurrencyType;
    const std::string artifacts(ArtifactSaveManager::playerPrefsKey);
    return {
        {"cards", [] { return true; }, {{GetCurrencyKey(Money), 1'000'000'000}}, BuyCards, CardLines()},
        {"gear chests",
         Unlocked(FeatureType::Gear),
         {Gift(RareChestKey, 200), Gift(EpicChestKey, 200)},
         bot::OpenGearChests,
         {BalanceLine(RareChestKey), BalanceLine(EpicChestKey), BalanceLine(Gems),
          Goods(StoredNumberLine("ChestOpenCount_Rare"), "rare"),
          Goods(StoredNumberLine("ChestOpenCount_Epic"), "epic")}},
        {"artifacts",
         Unlocked(FeatureType::Artifacts),
         {Gift(BronzeChest, 40), Gift(SilverChest, 20), Gift(GoldChest, 10)},
         bot::TendArtifacts,
         {Goods(BalanceLine(BronzeChest), "chests"), Goods(BalanceLine(SilverChest), "chests"),
          Goods(BalanceLine(GoldChest), "chests"), Goods(RecordSumLine(artifacts, "currentStarLevel"), "stars")}},
        {"pets",
         Unlocked(FeatureType::Pet),
         {Gift(PetEgg, 200)},
         SummonPets,
         {BalanceLine(PetEgg), BalanceLine(Gems),
          Goods(RecordSumLine(PetCardsManager::PET_CARDS_SAVE_KEY, "petCardCount"), "cards")}},
        {"stable",
         Unlocked(FeatureType::Mounts),
         {Gift(Horseshoe), Gift(MountChestKey, 200)},
         bot::TendTheStable,
         {BalanceLine(Horseshoe),
          BalanceLine(Gems),
          Goods(BalanceLine(MountChestKey), "chests"),
          {"mount content level", [] { return std::int64_t{MountSaveLoad::Instance()->data.mountContentLevel}; },
           "content"},
          Goods(MountLine("mount levels", &MountSave::mountLevel), "levels")}},
        {"mine",
         Unlocked(FeatureType::Mining),
         {Gift(Pickaxe, 500), Gift(Dynamite, 0), Gift(Drill, 0)},
         bot::DigInTheMine,
         MineLines()},
        {"gacha",
         [] {
             const auto events = GachaEventManager::Instance();
             if (!events || !Extentions::IsFeatureUnlocked(FeatureType::Mounts)) return false;
             events->RefreshNow();
             return events->ActiveEventCount() > 0;
         },
         {Gift(GachaToken, 300)},
         DrawAndTakePacks,
         {BalanceLine(GachaToken), Goods(RecordSumLine(GachaPanelDataManager::DefaultPrefsKey, "drawCount"), "draws"),
          Goods(RecordSumLine(GachaPanelDataManager::DefaultPrefsKey, "claimedCount"), "milestones"),
          Goods(KeysSumLine("gacha_gift_pack_claim_"), "gift packs")}},
        {"tracks",
         [] { return true; },
         {},
         ClaimTracks,
         Joined(AllBalances(), {Goods(ClaimsLine("Fund"), "funds"), Goods(ClaimsLine("BattlePass"), "pass"),
                                Goods(ClaimsLine("TimedEvent"), "timed event")})},
        {"race", IsARaceOn, {Gift(GrowthEventTicket, 2000)}, ShopInTheRace, RaceLines()},
    };
}

}  // namespace

const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = MakeRoutes();
    return routes;
}

}  // namespace qs::soak
