#pragma once

#include <string>

#include "engine/base/callback.h"
#include "game/core/mono_singleton.h"

namespace qs {

class Button;
class CanvasGroup;
class ExclamationMark;
class Text;

/// The energy display of the pre-run screen. It is also what pays for a level.
class EnergyTimer : public MonoSingleton<EnergyTimer> {
public:
    Ref<Button> button;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> energyCountTMP;
    Ref<Node> remainingTimeRect;
    Ref<Text> remainingTimeTMP;
    Ref<ExclamationMark> exclamationMark;
    Ref<Node> godSetLabel;

    void Init();

    void SetEnergyCountText();
    void SetRemainingTimeText();
    /// Spends a point with a flourish; without one, it only calls back.
    void ConsumeEnergy(Callback<> onComplete, const std::string& source);
    void HandleOnClick();

private:
    void HandleOnLevelStarted(int level);
    void HandleOnSecondsTick();
    void HandleOnEnergyChanged(int currentEnergy, int maxEnergy);
    void HandleExclamationMark();
    /// Slides the countdown out from under the display, or back.
    void RemaingTimeRectMovement(bool moveUp);
    void FadeAway();
};

void BuildEnergyTimer(Node& layer);

}  // namespace qs
