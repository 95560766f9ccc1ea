#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qs {

class Button;
class ExclamationMark;
class RaceEnergyManager;
class Text;
enum class CurrencyType;

/// The race energy's count and, while the tank is not full, the countdown to its next point.
class RaceEnergyTimerDisplay : public Component {
public:
    static constexpr float HiddenPosY = -30;
    static constexpr float VisiblePosY = -57;
    static constexpr float MoveDuration = 0.5f;
    static constexpr float FeedbackDuration = 0.22f;
    static constexpr float EnergyValueFeedbackScale = 1.16f;
    static constexpr float TimerValueFeedbackScale = 1.1f;

    Ref<Text> energyCountText;
    Ref<Text> timerText;
    Ref<Node> timerContainerRect;
    Ref<ExclamationMark> exclamationMark;

    void SetEnabled(bool enabled);
    void RefreshFromManager();

private:
    void OnDestroy() override { SetEnabled(false); }

    void HandleOnRaceEnergyChanged(CurrencyType type, int amount);
    void HandleRaceEnergyChanged(int current, int maximum);
    void HandleRegenTimerTick(std::int64_t remainingSeconds);
    void HandleRaceEnergyConsumed();
    void HandleRaceEnergyAdded();
    void PlayScaleFeedback(Ref<Text> target, float scale);
    void StopFeedback();
    void RemoveHandlers();

    bool _isEnabled = false;
};

/// Opens the race shop.
class RaceEnergyShopButton : public Component {
public:
    Ref<Button> button;

    void SetEnabled(bool enabled);
    void HandleClick();
};

/// The race energy's manager with its display, hidden until a race shows it.
RaceEnergyManager& BuildRaceEnergy(Node& layer);

}  // namespace qs
