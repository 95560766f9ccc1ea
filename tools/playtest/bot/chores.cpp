#include "playtest/bot/chores.h"

#include "game/heroes/collection/heroes_panel.h"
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

bool CanTrainHero() {
    const HeroData* hero = HeroesPanel::Instance()->GetEquippedHeroData();
    return hero && HeroesPanel::Instance()->CanUpgrade(*hero);
}

/// Only the one that is equipped, whom the page opens on.
void TrainHero(Driver& driver) {
    if (!CanTrainHero() || !Sight::TapPointOfNode("CrewTab")) return;
    TapAndLook(driver, "CrewTab");
    constexpr int MostStepsInAVisit = 20;
    for (int step = 0; step < MostStepsInAVisit && CanTrainHero() && Sight::TapPointOfNode("UpgradeHero"); ++step) {
        TapAndLook(driver, "UpgradeHero");
    }
    ClearTheWay(driver);
}

}  // namespace

void DoChores(Driver& driver) {
    CollectPatrol(driver);
    TrainHero(driver);
}

}  // namespace qs::bot
