#include "playtest/bot/race_chores.h"

#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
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

/// A race that runs now and that this player has not joined yet.
bool IsARaceToJoin() {
    const auto races = RaceEventManager::Instance();
    RaceEventWindow window;
    bool isActiveNow = false;
    return races && !GameManager::Instance()->IsRaceGameMode() && Extentions::IsFeatureUnlocked(FeatureType::Race) &&
           TryGetLeaderboardRaceWindow(window, isActiveNow) && isActiveNow && races->IsFirstEntryInInstance(window) &&
           Sight::TapPointOfNode("RaceButton");
}

bool CanRace() {
    const auto energy = RaceEnergyManager::Instance();
    return GameManager::Instance()->IsRaceGameMode() && energy && energy->CanAffordRace();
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
    // Its tab bar, and with it the way out, comes after the first level.
    constexpr int MostLevels = 3;
    if (!IsARaceToJoin()) return;
    TapAndLook(driver, "RaceButton");
    if (!Sight::TapPointOfNode("RaceJoinPopup/Join")) return ClearTheWay(driver);
    TapIntoTheNextScene(driver, "RaceJoinPopup/Join");
    for (int level = 0; level < MostLevels && CanRace(); ++level) {
        Run(driver);
        Note(Use::Race);
        Continue(driver);
    }
    if (!GameManager::Instance()->IsRaceGameMode() || !Sight::TapPointOfNode("LeaveTab")) return;
    TapIntoTheNextScene(driver, "LeaveTab");
}

}  // namespace qs::bot
