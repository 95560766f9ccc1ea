#include "playtest/bot/chores.h"

#include "game/progression/patrol/patrol_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

void CollectPatrol(Driver& driver) {
    constexpr double HoursWorthALook = 1;
    if (PatrolManager::GetOfflineDuration().TotalHours() < HoursWorthALook || !Sight::TapPointOfNode("Patrol")) return;
    TapAndLook(driver, "Patrol");
    if (Sight::TapPointOfNode("Claim")) TapAndLook(driver, "Claim");
    ClearTheWay(driver);
}

}  // namespace

void DoChores(Driver& driver) { CollectPatrol(driver); }

}  // namespace qs::bot
