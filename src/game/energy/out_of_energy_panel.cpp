/*
 * Shows the energy balance with either an ad button or a countdown to local midnight, and keeps
 * them current while open. OpenPanel builds the view on first use and hooks Refresh to the seconds
 * tick; ClosePanel unhooks it. The ad's callback leads to ClaimFreeEnergyWithRewarded, which adds
 * the energy, displays the reward and refreshes.
 */
#include "game/energy/out_of_energy_panel.h"

#include <fmt/format.h>

#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/texts.h"
#include "game/energy/energy_manager.h"
#include "game/shop/cards/previlige_card_offer.h"
#include "game/ui/rewards/rewards_panel.h"
#include "services/publisher/analytics.h"

namespace qs {

void OutOfEnergyPanel::OpenPanel() {
    if (!view_.popup.root) {
        const BuildScope scope;
        view_ = BuildOutOfEnergyView(*this);
    }
    Event<>& tick = TheEvents<AppEvents>().OnSecondsTick;
    // Removing first keeps Refresh from being hooked twice when the panel is opened again without
    // a close.
    tick.RemoveAll(this);
    tick.Add(this, &OutOfEnergyPanel::Refresh);
    Refresh();

    Analytics::Event("out_of_energy_panel_opened", AnalyticsLevel());
    view_.popup.Show();
    view_.energyCardOffer->PlayParticles();
}

void OutOfEnergyPanel::ClosePanel() {
    TheEvents<AppEvents>().OnSecondsTick.RemoveAll(this);
    // Without a first opening there is no view to hide, and the pointers below would be empty.
    if (!view_.popup.root) return;
    view_.popup.Hide();
    view_.energyCardOffer->StopParticles();
}

void OutOfEnergyPanel::WatchRewardedForEnergyClaim() {
    AdManager::Instance()->ShowRewarded({this, &OutOfEnergyPanel::ClaimFreeEnergyWithRewarded}, {},
                                        RewardedAdType::EnergyRefill);
}

void OutOfEnergyPanel::ClaimFreeEnergyWithRewarded() {
    EnergyManager::Instance()->AddEnergy(RewardedEnergy, "out_of_energy_panel_rewarded_claim");
    RewardsPanel::Instance()->DisplayReward(GrantedItem::Of(CurrencyType::Energy, RewardedEnergy));
    // Redraws at once, so the new balance and the ads left do not wait for the next tick.
    Refresh();
}

void OutOfEnergyPanel::Refresh() {
    const EnergyManager& energy = *EnergyManager::Instance();
    view_.balanceText->SetText(fmt::format("{}/{}", energy.currentEnergy, energy.GetCapacity()));
    view_.remainingTimeUntilRefreshText->SetText(
        Extentions::ToStringTime(TimeManager::GetRemainingSeconsToLocalMidnight()));

    const auto ads = AdManager::Instance();
    // A missing ad manager counts as no ads. The button and the countdown's background are
    // switched by the same flag, so exactly one of them is active.
    const bool hasAds = ads && ads->GetRemainingAdCount(RewardedAdType::EnergyRefill) > 0;
    view_.rewardedEnergyButton->node().SetActive(hasAds);
    view_.remainingTimeUntilRefreshTextBackground->SetActive(!hasAds);
}

}  // namespace qs
