#include "playtest/bot/race_chores.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/inspection.h"
#include "game/core/game_mode.h"
#include "game/core/util/feature_gate.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/entry/race_button.h"
#include "game/race/event/race_event_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/pacing.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

constexpr std::string_view DailyRace = "race";

/// A race that runs now and that this player has not joined yet.
bool IsARaceToJoin() {
    const auto races = RaceEventManager::Instance();
    RaceEventWindow window;
    bool isActiveNow = false;
    return races && !InRaceMode() && Extentions::IsFeatureUnlocked(FeatureType::Race) &&
           TryGetLeaderboardRaceWindow(window, isActiveNow) && isActiveNow && races->IsFirstEntryInInstance(window) &&
           Sight::TapPointOfNode("RaceButton");
}

/// A race that runs now and that this player has joined, which a player plays on once a day, as its energy comes back.
bool IsARaceToPlayOn() {
    RaceEventWindow window;
    bool isActiveNow = false;
    return RaceEventManager::Instance() && !InRaceMode() && Extentions::IsFeatureUnlocked(FeatureType::Race) &&
           TryGetLeaderboardRaceWindow(window, isActiveNow) && isActiveNow && IsDueToday(DailyRace) &&
           Sight::TapPointOfNode("RaceButton");
}

bool CanRace() {
    const auto energy = RaceEnergyManager::Instance();
    return InRaceMode() && energy && energy->CanAffordRace();
}

/// The first buy button of the race's market that is in view and takes taps: the item is open to the player,
/// affordable and not sold out.
std::optional<Vec2> NextItemToBuy() {
    for (const TapTarget& target : TapTargets()) {
        const Button* button = target.node->name == "Buy" ? target.node->Get<Button>() : nullptr;
        if (button && button->interactable) return target.point;
    }
    return std::nullopt;
}

/// In the race's market, as a player with event tickets: buys what it can, in the order shown. Its own shop sells
/// only for money.
void ShopInTheMarket(Driver& driver) {
    if (!Sight::TapPointOfNode("MarketTab")) return;
    TapAndLook(driver, "MarketTab");
    constexpr int MostPurchases = 12;
    for (int purchase = 0; purchase < MostPurchases; ++purchase) {
        const auto item = NextItemToBuy();
        if (!item) break;
        driver.Tap(*item);
        driver.Wait(LookSeconds);
        Note(Use::Race);
        if (Sight::TapPointOfNode("RewardsPanel")) TapAndLook(driver, "RewardsPanel");
    }
    if (Sight::TapPointOfNode("RaceTab")) TapAndLook(driver, "RaceTab");
}

}  // namespace

void TapIntoTheNextScene(Driver& driver, std::string_view name) {
    const Ref<Node> old = Scene::Root();
    driver.TapNode(name);
    driver.WaitUntil([&old] { return !old; }, "the next scene");
    driver.WaitForScene();
    ClearTheWay(driver);
}

void EnterTheRace(Driver& driver) {
    // A day's play; its tab bar, and with it the way out, comes after the first level.
    constexpr int MostLevels = 5;
    const bool isNew = IsARaceToJoin();
    if (!isNew && !IsARaceToPlayOn()) return;
    MarkDoneToday(DailyRace);
    // A joined race is entered at once, a new one by its popup.
    const Ref<Node> old = Scene::Root();
    TapAndLook(driver, "RaceButton");
    if (Sight::TapPointOfNode("RaceJoinPopup/Join")) {
        TapIntoTheNextScene(driver, "RaceJoinPopup/Join");
    } else if (!isNew && (!old || Scene::IsLoading())) {
        driver.WaitUntil([&old] { return !old; }, "the race");
        driver.WaitForScene();
        ClearTheWay(driver);
    } else {
        return ClearTheWay(driver);
    }
    for (int level = 0; level < MostLevels && CanRace(); ++level) {
        Run(driver);
        Note(Use::Race);
        Continue(driver);
    }
    if (!InRaceMode()) return;
    ShopInTheMarket(driver);
    if (!Sight::TapPointOfNode("LeaveTab")) return;
    TapIntoTheNextScene(driver, "LeaveTab");
}

}  // namespace qs::bot
