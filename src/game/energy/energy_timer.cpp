/*
 * Drives the energy display on the pre-run screen: balance, countdown, God set label and the badge
 * for remaining ads. Events from the energy manager, the ads and the seconds tick refresh it, and
 * a click opens the out-of-energy panel. When a paying level starts, it moves to a panel that
 * stays, takes one point from the manager, plays the payment and fades away.
 */
#include "game/energy/energy_timer.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_mode.h"
#include "game/core/util/ui_tools.h"
#include "game/energy/energy_manager.h"
#include "game/energy/extract_energy_controller.h"
#include "game/energy/out_of_energy_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

/// The level that introduces energy needs some, but costs none.
constexpr int FreeLevel = 1;
constexpr float CountdownOutY = -57;
constexpr float CountdownInY = -30;
constexpr float CountdownSlideSeconds = 0.5f;
constexpr float CountdownHideSeconds = 0.15f;
constexpr float FadeSeconds = 0.5f;
/// While it pays, the display rises clear of the level's name, which moves to its place for the run.
constexpr float PaymentRise = 96;

}  // namespace

void EnergyTimer::Init() {
    // Returns before any subscription, so in a race or the tutorial the display is hidden and
    // costs no level any energy.
    if (InRaceMode() || LevelManager::Instance()->levelNo <= 0) return node().SetActive(false);

    TheEvents<LevelEvents>().OnLevelStarted.Add(this, &EnergyTimer::HandleOnLevelStarted);
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &EnergyTimer::HandleOnSecondsTick);
    TheEvents<CurrencyEvents>().OnEnergyChanged.Add(this, &EnergyTimer::HandleOnEnergyChanged);
    TheEvents<AppEvents>().OnRewardedAdWatched.Add(this, &EnergyTimer::HandleExclamationMark);
    TheEvents<AppEvents>().OnAdManagerInitialized.Add(this, &EnergyTimer::HandleExclamationMark);
    TheEvents<AppEvents>().OnGameInitialized.Add(this, &EnergyTimer::HandleExclamationMark);

    const EnergyManager& energy = *EnergyManager::Instance();
    // Fills the display once by hand, since changes announced before the subscription above were
    // missed. The energy manager must exist by now.
    HandleOnEnergyChanged(energy.currentEnergy, energy.GetCapacity());
    SetRemainingTimeText();
}

void EnergyTimer::SetEnergyCountText() {
    const EnergyManager& energy = *EnergyManager::Instance();
    energyCountTMP->SetText(fmt::format("{}/{}", energy.currentEnergy, energy.GetCapacity()));
}

void EnergyTimer::SetRemainingTimeText() {
    // An overdue point gives a negative time, which is shown as 00:00 until the next tick pays it;
    // 125 seconds show as 02:05.
    const auto remaining = TimeSpan::FromSeconds(std::max(EnergyManager::Instance()->GetRemainingRechargeTime(), 0.f));
    remainingTimeTMP->SetText(fmt::format("{:02}:{:02}", remaining.Minutes(), remaining.Seconds()));
}

void EnergyTimer::HandleOnSecondsTick() {
    // Outside stand-by the ticks change nothing, so the countdown does not run on during a level.
    if (CurrentGameState() != GameState::StandBy) return;
    SetRemainingTimeText();
    SetEnergyCountText();
}

void EnergyTimer::HandleOnEnergyChanged(int currentEnergy, int maxEnergy) {
    // Below the capacity the countdown slides out and fades in; at or above it, as after a large
    // grant, it slides back and disappears.
    RemaingTimeRectMovement(currentEnergy < maxEnergy);
    SetEnergyCountText();
    godSetLabel->SetActive(EnergyManager::Instance()->isGodSetBonusActive);
}

void EnergyTimer::RemaingTimeRectMovement(bool moveUp) {
    Tween::AnchoredMoveY(remainingTimeRect, moveUp ? CountdownOutY : CountdownInY, CountdownSlideSeconds)
        .SetEase(Ease::OutCubic);
    // The display lets the world shine through, so it cannot hide the countdown by itself.
    if (auto* group = remainingTimeRect->Require<CanvasGroup>()) {
        Tween::Fade(*group, moveUp ? 1 : 0, CountdownSlideSeconds).SetEase(Ease::OutCubic);
    }
}

void EnergyTimer::HandleExclamationMark() {
    const auto ads = AdManager::Instance();
    // The ads may start later than this display. Init also listens for their initialisation, which
    // brings the badge up to date then.
    if (!ads) return;
    Log::Info("Checking remaining ad count for energy refill...");
    const int adsLeft = ads->GetRemainingAdCount(RewardedAdType::EnergyRefill);
    exclamationMark->ToggleExlamation(adsLeft > 0, adsLeft);
}

void EnergyTimer::HandleOnClick() { OutOfEnergyPanel::Instance()->OpenPanel(); }

void EnergyTimer::HandleOnLevelStarted(int level) {
    // Modes outside the main chapter progression pay nothing either, and for them the display
    // stays where it is.
    if (level == FreeLevel || !UsesMainChapterProgression(CurrentGameMode())) return;
    // The pre-run screen is fading, and the payment should be seen.
    node().SetParent(*UIManager::Instance()->constantPanel);
    // The display is still visible for the payment, but a tap on it must no longer open the panel.
    canvasGroup->blocksRaycasts = false;
    // FadeAway runs in both cases: after the marker's animation when a point was paid, or at once
    // when there was none.
    ConsumeEnergy({this, &EnergyTimer::FadeAway}, "level_start");
    SetRemainingTimeText();
    // Risen, the countdown would lie over the level's name.
    if (auto* group = remainingTimeRect->Require<CanvasGroup>()) Tween::Fade(*group, 0, CountdownHideSeconds);
}

void EnergyTimer::ConsumeEnergy(Callback<> onComplete, const std::string& source) {
    // With too little energy nothing is spent or animated, and the callback runs right away so
    // that the caller is not left waiting.
    if (!EnergyManager::Instance()->TryConsumeEnergy(1, source)) return onComplete();

    // Read before the tweens move the node, so that both horizontal targets count from the resting
    // place: first 50 to one side while it grows and rises, then 300 to the other, 0.9 seconds in
    // all.
    const Vec3 start = node().LocalPosition();
    Sequence(this)
        .Append(Tween::Scale(this, 1.3f, 0.4f).SetEase(Ease::OutBack))
        .Join(Tween::LocalMoveX(this, start.x + 50, 0.4f).SetEase(Ease::OutSine))
        .Join(Tween::LocalMoveY(this, start.y + PaymentRise, 0.3f))
        .Append(Tween::LocalMoveX(this, start.x - 300, 0.5f).SetEase(Ease::InBack));
    // The callback is handed on to the marker, so it must not be used here afterwards.
    Instantiate(BuildExtractEnergyMarker, node()).ShowExtractEnergy(std::move(onComplete));
}

void EnergyTimer::FadeAway() {
    // The node is switched off only after the fade; done earlier, it would vanish at once.
    Extentions::FadeCanvasOut(canvasGroup, FadeSeconds, {this, [this] { node().SetActive(false); }});
}

}  // namespace qs
