#include "playtest/bot/chores.h"

#include "game/events/timed/timed_events_panel.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/progression/patrol/patrol_manager.h"
#include "game/shop/tracks/rewards_row.h"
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

/// The first cell that a claim would take, in the order of the track.
Ref<ClaimableRewardLabel> FirstReachedCell(const TimedEventsPanel& fund) {
    for (const Ref<RewardsRow>& row : fund.Rows()) {
        if (row->freeRewardLabel->rewardState == RewardState::Claimable) return row->freeRewardLabel;
        for (const Ref<ClaimableRewardLabel>& cell : row->paidRewardLabels) {
            if (cell->node().IsActive() && cell->rewardState == RewardState::Claimable) return cell;
        }
    }
    return nullptr;
}

/// One tap on a reached cell claims the whole track.
void ClaimTimedEventFund(Driver& driver) {
    const Ref<TimedEventsPanel> fund = TimedEventsPanel::Instance();
    if (!fund || fund->GetClaimableRewardCount() == 0 || !Sight::TapPointOfNode("TimedEvent")) return;
    TapAndLook(driver, "TimedEvent");
    if (const Ref<ClaimableRewardLabel> cell = FirstReachedCell(*fund)) ScrollToAndTap(driver, cell->node());
    ClearTheWay(driver);
}

}  // namespace

void DoChores(Driver& driver) {
    CollectPatrol(driver);
    TrainHero(driver);
    ClaimTimedEventFund(driver);
}

}  // namespace qs::bot
