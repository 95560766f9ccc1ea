/*
 * Multiplies the collected currencies once, for a rewarded video while the day has any left and
 * for gems after that. `HandleButton` repaints the button at the start and whenever a currency
 * changes. Both ways of paying end in `RewardUserWithMultipliedMoney`, which pays out first and
 * then starts the show and the change of scene. The shared `isInteractableLocked` flag marks the
 * reward as taken and stops later repaints and payouts.
 */
#include "game/run/finish/rewards_multiplier_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "game/ads/ad_manager.h"
#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/flow/scene_controller.h"
#include "game/run/finish/ui_level_finish_panel.h"
#include "game/run/finish/ui_level_finish_panel_rewards_area.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/navigation/shop_link.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

constexpr RewardedAdType AdType = RewardedAdType::LevelEndScreenMultplier;
constexpr float FlightSeconds = 0.7f;

bool HasAdsLeft() {
    const auto ads = AdManager::Instance();
    return ads && ads->GetRemainingAdCount(AdType) > 0;
}

}  // namespace

void RewardsMultiplierButton::Start() {
    gemPriceText->SetText(std::to_string(gemPrice));
    HandleButton();
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, &RewardsMultiplierButton::HandleButton);
}

void RewardsMultiplierButton::HandleButton() {
    // Once the reward is taken the video icon is in flight, and a change of currency must not
    // switch it off or bring the price back.
    if (adBehaviour->isInteractableLocked) return;
    adBehaviour->rewardedIconImage->SetEnabled(HasAdsLeft());
    gemTag->SetActive(!HasAdsLeft());
    const auto currencies = CurrencyManager::Instance();
    rewardedButton->SetAffordable(HasAdsLeft() ||
                                  (currencies && currencies->GetCurrencyCount(CurrencyType::Gems) >= gemPrice));
}

void RewardsMultiplierButton::RevealNoThanksButton() const {
    // Stays at zero size for 1.5 seconds and is full size after 2.1, so the offer is seen first.
    noThanksButton->node().SetScale(0);
    Tween::Scale(noThanksButton, 1, 0.6f).SetDelay(1.5f).SetEase(Ease::OutSine);
}

void RewardsMultiplierButton::HandleOnButtonClick() {
    const auto currencies = CurrencyManager::Instance();
    // Videos come first, so gems are never spent while one is left.
    if (HasAdsLeft()) {
        WatchRewardedForMoneyMultiplication();
    } else if (currencies->GetCurrencyCount(CurrencyType::Gems) < gemPrice) {
        TheShop().queuePopup(PopupOfferType::GemTopUpOffers);
    } else {
        currencies->SpendCurrency(CurrencyType::Gems, gemPrice, "level_end_rewards_multiplier");
        RewardUserWithMultipliedMoney();
    }
}

void RewardsMultiplierButton::WatchRewardedForMoneyMultiplication() {
    // The tap itself locks and pays nothing; that is left to the callback.
    AdManager::Instance()->ShowRewarded({this, &RewardsMultiplierButton::RewardUserWithMultipliedMoney}, {}, AdType);
}

void RewardsMultiplierButton::RewardUserWithMultipliedMoney() {
    // Sets the lock and reads its former state in one step, so a second call pays nothing.
    if (std::exchange(adBehaviour->isInteractableLocked, true)) return;
    UILevelFinishPanel::Instance()->Lock();
    noThanksButton->node().SetActive(false);
    rewardedButton->interactable = false;
    adBehaviour->exclamationMark->node().SetActive(false);

    // Paid in the frame of the price, so that quitting during the show loses nothing.
    CurrencyManager::Instance()->MultiplyCollectedCurrencies();

    PlaySound(Sound::Whoosh);
    ShowCheckMark();
    StartRoutine(ThrowIconAtRewards());
    SceneController::Instance()->NextScene(2);
}

void RewardsMultiplierButton::ShowCheckMark() const {
    checkMarkImage->color.a = 0;
    checkMarkImage->node().SetScale(2);
    // The mark shrinks and fades in over the icon's flight time, so it lands together with the
    // icon and then gives a short bounce.
    Sequence(checkMarkImage)
        .Append(Tween::Scale(checkMarkImage, 1, FlightSeconds).SetEase(Ease::InQuint))
        .Join(Tween::Fade(checkMarkImage, 1, FlightSeconds).SetEase(Ease::InQuint))
        .Append(Tween::PunchScale(checkMarkImage, 0.3f, 0.3f));
}

Task RewardsMultiplierButton::ThrowIconAtRewards() {
    const auto rewards = UILevelFinishPanelRewardsArea::Instance();
    const Ref<Node> icon = adBehaviour->rewardedIconImage->node();
    // The blast image lies on this node, and the icon flies to it.
    icon->SetParent(rewards->node());
    // The icon swells to four times its size in the first 0.35 seconds and shrinks back in the
    // second.
    Tween::Scale(icon, 4, FlightSeconds / 2).SetEase(Ease::OutQuart);
    Tween::Scale(icon, 1, FlightSeconds / 2).SetDelay(FlightSeconds / 2).SetEase(Ease::InQuart);
    Tween::LocalRotate(icon, {0, 0, 720}, FlightSeconds).Relative().SetEase(Ease::InExpo);
    // Only this tween is awaited, as the others end with it. The currencies are multiplied
    // already; what waits for the landing is their display.
    co_await Tween::Move(icon, blastImage->node().Position(), FlightSeconds).SetEase(Ease::InExpo);

    rewards->ReInitAfterMultiplication();
    PlaySound(Sound::MagicalExplosion);
    PlaySound(Sound::CountPrize);
    blastImage->color.a = 0.6f;
    Tween::Scale(blastImage, 20.5f, 1).SetEase(Ease::OutQuart);
    Tween::Fade(blastImage, 0, 1).SetEase(Ease::InQuad);
    blastParticle->Play();
    icon->Destroy();
}

}  // namespace qs
