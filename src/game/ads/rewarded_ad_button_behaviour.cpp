/*
 * Ties a button's badge, icon and interactable state to the number of rewarded ads left for its
 * type. `Start` remembers the icon and subscribes `HandleButton` to the watched-ad and day-change
 * events; that method asks the ad manager afresh each time, so no count is kept here.
 */
#include "game/ads/rewarded_ad_button_behaviour.h"

#include "engine/ui/button.h"
#include "game/ads/ad_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/ui/kit/surfaces.h"

namespace qs {

// Not in `Awake`, which comes before the fields are set when it is added to a live node.
void RewardedAdButtonBehaviour::Start() {
    if (rewardedIconImage) {
        reawardedAdSprite = rewardedIconImage->sprite;
        rewardedIconInitialRotation = rewardedIconImage->node().LocalEuler();
    }
    TheEvents<AppEvents>().OnRewardedAdWatched.Add(this, &RewardedAdButtonBehaviour::HandleButton);
    TheEvents<AppEvents>().OnDayChanged.Add(this, &RewardedAdButtonBehaviour::HandleButton);
    HandleButton();
}

void RewardedAdButtonBehaviour::HandleButton() {
    const auto ads = AdManager::Instance();
    // Without an ad manager nothing counts as left, which switches a limited button off.
    const int remaining = ads ? ads->GetRemainingAdCount(rewardedAdType) : 0;
    if (hasDailyLimit && exclamationMark) exclamationMark->ToggleExlamation(remaining > 0, remaining);
    if (!disableIfDailyLimitReached) return;
    Button* button = node().Require<Button>();
    if (!button) return;
    if (remaining > 0) {
        MakeButtonActive(*button);
    } else {
        button->interactable = false;
    }
}

void RewardedAdButtonBehaviour::MakeButtonActive(Button& button) {
    // An icon not yet recorded by `Start` is left as it is.
    if (rewardedIconImage && reawardedAdSprite) {
        rewardedIconImage->sprite = reawardedAdSprite;
        rewardedIconImage->node().SetLocalEuler(rewardedIconInitialRotation);
    }
    // A locked button gets its icon back but is not switched on.
    if (!isInteractableLocked) button.interactable = true;
}

RewardedAdButtonBehaviour& MakeRewardedAdButton(Button& button, RewardedAdType type) {
    Image& icon = kit::Named("AdIcon", kit::Icon(button, "ad", At::TopLeft(52, 52, -16, -18)));
    // Tilted before `Start` runs, so the 10 belongs to the rotation it records and later restores.
    icon.node().SetLocalEuler({0, 0, 10});

    auto& behaviour = button.node().Add<RewardedAdButtonBehaviour>();
    behaviour.rewardedAdType = type;
    behaviour.rewardedIconImage = icon;
    behaviour.exclamationMark = kit::Badge(button);
    return behaviour;
}

}  // namespace qs
