#pragma once

#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"

namespace qs {

class Button;
class ExclamationMark;
class Text;
namespace kit {
class ProgressBar;
}

/// The side button of the prestige, with the levels played towards the next one and the tokens that it would pay.
class PrestigePanelButton : public MonoSingleton<PrestigePanelButton> {
public:
    /// The level number from which it shows.
    static constexpr int hideUntil = 2;
    static constexpr int unlockedEraIndex = 1;

    Ref<Button> button;
    Ref<Node> prestigeAvailableIndicator;
    Ref<Node> lockedUntilLabel;
    Ref<Text> countText;
    Ref<ExclamationMark> exclamationMark;
    Ref<kit::ProgressBar> progressSlider;

    void HandleProgressSlider();
    void SetPrestigeAvailableIndicators(bool isAvailable) { prestigeAvailableIndicator->SetActive(isAvailable); }
    void HandleExclamation(int availableUpgrades);
    void HandleOnButtonClick();

private:
    void Start() override;
    void ShowProgress(float played);

    Sequence progressSequence_;
};

PrestigePanelButton& BuildPrestigePanelButton(Node& stack);

}  // namespace qs
