/*
 * Shows the race energy and its countdown, and builds the widgets that do so. While enabled, the
 * display listens to the race energy events and to currency changes, and its handlers write the
 * texts or start tweens; enabling also pulls the present figures from the manager, to make up for
 * events missed before. BuildRaceEnergy hands the texts, badge and buttons to the display and the
 * manager, but attaches no handlers: that waits for the SetEnabled calls, which need those
 * references in place.
 */
#include "game/race/energy/race_energy_display.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_type.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_mode.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/shops/race_shop_panel_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {

void RaceEnergyTimerDisplay::SetEnabled(bool enabled) {
    // Removing first keeps a second enabling from adding the same handlers again, which would play
    // a pulse twice.
    RemoveHandlers();
    _isEnabled = enabled;
    if (!enabled) return StopFeedback();
    if (auto* currencies = FindEvents<CurrencyEvents>()) {
        currencies->OnCurrencyCountChangedByType.Add(this, &RaceEnergyTimerDisplay::HandleOnRaceEnergyChanged);
    }
    RaceEnergyEvents& events = RaceEnergyEvents::Get();
    events.OnRaceEnergyChanged.Add(this, &RaceEnergyTimerDisplay::HandleRaceEnergyChanged);
    events.OnRegenTimerTick.Add(this, &RaceEnergyTimerDisplay::HandleRegenTimerTick);
    events.OnRaceEventReset.Add(this, &RaceEnergyTimerDisplay::RefreshFromManager);
    events.OnRaceEnergyConsumed.Add(this, &RaceEnergyTimerDisplay::HandleRaceEnergyConsumed);
    events.OnRaceEnergyAdded.Add(this, &RaceEnergyTimerDisplay::HandleRaceEnergyAdded);
    RefreshFromManager();
}

void RaceEnergyTimerDisplay::RemoveHandlers() {
    RaceEnergyEvents& events = RaceEnergyEvents::Get();
    events.OnRaceEnergyChanged.RemoveAll(this);
    events.OnRegenTimerTick.RemoveAll(this);
    events.OnRaceEventReset.RemoveAll(this);
    events.OnRaceEnergyConsumed.RemoveAll(this);
    events.OnRaceEnergyAdded.RemoveAll(this);
    if (auto* currencies = FindEvents<CurrencyEvents>()) currencies->OnCurrencyCountChangedByType.RemoveAll(this);
}

void RaceEnergyTimerDisplay::RefreshFromManager() {
    const auto energy = RaceEnergyManager::Instance();
    // Before the manager has initialized there is nothing to show, and the texts stay as they
    // were.
    if (!energy || !energy->IsInitialized()) return;
    HandleRaceEnergyChanged(energy->GetCurrentEnergy(), energy->GetMaxEnergy());
    HandleRegenTimerTick(energy->GetRegenRemainingSeconds());
}

// Catches balance changes that reach the currency without the manager's own event. The amount is
// ignored, and the count is read afresh along with the maximum that the fraction needs.
void RaceEnergyTimerDisplay::HandleOnRaceEnergyChanged(CurrencyType type, int /*amount*/) {
    if (type != CurrencyType::RaceEnergy) return;
    const auto energy = RaceEnergyManager::Instance();
    if (energy && energy->IsInitialized()) HandleRaceEnergyChanged(energy->GetCurrentEnergy(), energy->GetMaxEnergy());
}

void RaceEnergyTimerDisplay::HandleRaceEnergyChanged(int current, int maximum) {
    energyCountText->SetText(RaceEnergyHelper::FormatEnergyFraction(current, maximum));
    // Below the maximum the countdown slides to -57 and the mark shows; at or above it, as after
    // an overflow, the countdown returns to -30. The old move is stopped first so that two tweens
    // do not pull at the same position.
    const bool short_ = current < maximum;
    Tween::KillAll(timerContainerRect);
    Tween::AnchoredMoveY(timerContainerRect, short_ ? VisiblePosY : HiddenPosY, MoveDuration).SetEase(Ease::OutCubic);
    exclamationMark->ToggleExlamation(short_);
}

void RaceEnergyTimerDisplay::HandleRegenTimerTick(std::int64_t remainingSeconds) {
    timerText->SetText(RaceEnergyHelper::FormatTime(remainingSeconds));
}

void RaceEnergyTimerDisplay::HandleRaceEnergyConsumed() {
    PlayScaleFeedback(energyCountText, EnergyValueFeedbackScale);
    PlayScaleFeedback(timerText, TimerValueFeedbackScale);
}

void RaceEnergyTimerDisplay::HandleRaceEnergyAdded() {
    PlayScaleFeedback(energyCountText, EnergyValueFeedbackScale + 0.06f);
    PlayScaleFeedback(timerText, TimerValueFeedbackScale + 0.04f);
}

void RaceEnergyTimerDisplay::PlayScaleFeedback(Ref<Text> target, float scale) {
    if (!target || scale <= 1) return;
    // A pulse cut short leaves the text part-grown; going back to 1 first keeps quick repeats from
    // starting at a wrong size.
    Tween::KillAll(target->node());
    target->node().SetScale(1);
    // 0.22 seconds in all: 0.11 to grow and 0.11 to shrink.
    const float half = FeedbackDuration / 2;
    Sequence(target->node())
        .Append(Tween::Scale(target->node(), scale, half).SetEase(Ease::OutCubic))
        .Append(Tween::Scale(target->node(), 1, half).SetEase(Ease::InCubic));
}

void RaceEnergyTimerDisplay::StopFeedback() {
    // The countdown stops wherever it is; the refresh at the next enabling sends it to its place.
    Tween::KillAll(timerContainerRect);
    for (const Ref<Text>& text : {energyCountText, timerText}) {
        if (!text) continue;
        Tween::KillAll(text->node());
        text->node().SetScale(1);
    }
}

void RaceEnergyShopButton::SetEnabled(bool enabled) {
    // Taken off first, so that enabling twice still opens the shop once a click.
    button->onClickBound.RemoveAll(this);
    if (enabled) button->onClickBound.Add(this, &RaceEnergyShopButton::HandleClick);
}

void RaceEnergyShopButton::HandleClick() {
    const auto bar = RaceNavigationBar::Instance();
    // In a race the shop is a page of the navigation bar; elsewhere, or without the bar, its panel
    // opens by itself.
    if (InRaceMode() && bar) return bar->OpenPage(RaceNavigationBar::ShopPage);
    if (const auto shop = RaceShopPanelManager::Instance()) shop->OpenPanel();
}

RaceEnergyManager& BuildRaceEnergy(Node& layer) {
    Node& display = kit::Area(layer, "RaceEnergyManager", At::TopLeft(150, 44, 30, 120));
    auto& manager = display.Add<RaceEnergyManager>();
    manager.canvasGroup = display.Add<CanvasGroup>();
    manager.canvasGroup->SetShown(false);

    auto& timer = display.Add<RaceEnergyTimerDisplay>();
    Image& countdown = kit::Pill(display, At::Top(96, 28, 8, 16));
    timer.timerContainerRect = countdown.node();
    timer.timerText = kit::Label(countdown, "", 22, At::Fill());
    timer.timerText->color = Theme::Yellow;

    kit::Pill(display, At::Fill());
    kit::Icon(display, "race_energy", At::Left(52, 52, -18));
    timer.energyCountText = kit::Label(display, "", 28, At::Fill(34, 18, 0, 0), Align::Right);
    timer.exclamationMark = kit::Badge(display, At::TopRight(32, 32, -14, -14));
    manager.timerDisplay = timer;

    // A finger needs more room than the display takes up.
    kit::Box(display, Color::Clear, At::Fill(-18, -10, -10, -24)).raycastTarget = true;
    auto& shopButton = display.Add<RaceEnergyShopButton>();
    shopButton.button = display.Add<Button>();
    manager.shopButton = shopButton;
    return manager;
}

}  // namespace qs
