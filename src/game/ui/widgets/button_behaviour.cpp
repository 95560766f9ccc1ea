/*
 * Answers a press with a buzz, a click and a shrink to 95 % of the resting scale, and the release
 * with a return to that scale. The flag pressed_ ties the two together, so a release does nothing
 * unless its press was accepted.
 */
#include "game/ui/widgets/button_behaviour.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/core/game_config.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/haptics.h"

namespace qs {
namespace {

constexpr float PressedScale = 0.95f;
constexpr float PressSeconds = 0.07f;

}  // namespace

void ButtonBehaviour::Start() {
    if (!hideUnlessLaunch || Config().isLaunch) return;
    // A tween still running could scale the button up again after it is hidden.
    Tween::KillAll(node());
    node().SetScale(0);
}

void ButtonBehaviour::SetOriginalScale(Vec3 scale) {
    originalScale_ = scale;
    node().SetScale(scale);
}

bool ButtonBehaviour::IsTappable() const {
    const auto* control = node().Get<Selectable>();
    return control && control->IsInteractable();
}

void ButtonBehaviour::OnPointerDown(const PointerEvent&) {
    pressed_ = IsTappable();
    if (!pressed_) return;
    Haptics::Light();
    PlaySound(Sound::ClickDown);
    // Scales from the resting size, not the current one, so quick taps do not add up: a button
    // resting at 1.2 goes to 1.14 each time.
    Tween::Scale(this, originalScale_ * PressedScale, PressSeconds).Unscaled();
}

void ButtonBehaviour::OnPointerUp(const PointerEvent&) {
    // It also springs back when it was switched off under the finger; otherwise it would stay small.
    if (std::exchange(pressed_, false) && !dontUseReScale) Tween::Scale(this, originalScale_, PressSeconds).Unscaled();
}

}  // namespace qs
