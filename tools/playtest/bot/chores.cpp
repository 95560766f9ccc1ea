/*
 * Runs the bot's errands between two levels, each taking the game from the pre-run screen and back
 * to it. The patrol comes first, so that the chores after it can use what it pays.
 */
#include "playtest/bot/chores.h"

#include "game/progression/patrol/patrol_manager.h"
#include "playtest/bot/blessing_chores.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/equipment_chores.h"
#include "playtest/bot/gacha_chores.h"
#include "playtest/bot/growth_chores.h"
#include "playtest/bot/hero_chores.h"
#include "playtest/bot/mine_chores.h"
#include "playtest/bot/pacing.h"
#include "playtest/bot/pet_chores.h"
#include "playtest/bot/race_chores.h"
#include "playtest/bot/raid_chores.h"
#include "playtest/bot/stable_chores.h"
#include "playtest/bot/talent_chores.h"
#include "playtest/bot/track_chores.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

void CollectPatrol(Driver& driver) {
    constexpr double HoursWorthALook = 1;
    // Total hours include fractions: 45 minutes are 0.75 and too soon, 60 minutes are enough.
    // Without a reachable button the chore is skipped.
    if (PatrolManager::GetOfflineDuration().TotalHours() < HoursWorthALook || !Sight::TapPointOfNode("Patrol")) return;
    TapAndLook(driver, "Patrol");
    // The claim may not be on offer; ClearTheWay closes what was opened either way.
    if (Sight::TapPointOfNode("Claim")) TapAndLook(driver, "Claim");
    ClearTheWay(driver);
}

}  // namespace

// The order is fixed, and a chore finds the balances as the ones before it left them.
void DoChores(Driver& driver) {
    CollectPatrol(driver);
    TrainHero(driver);
    TendPets(driver);
    TendTheStable(driver);
    DigInTheMine(driver);
    PlayRaids(driver);
    ResearchTalents(driver);
    TakeBlessings(driver);
    ClaimTimedEventFund(driver);
    ClaimGrowthEvents(driver);
    ClaimFunds(driver);
    ClaimSeasonPass(driver);
    TendEquipment(driver);
    DrawInTheGacha(driver);
    EnterTheRace(driver);
}

}  // namespace qs::bot
