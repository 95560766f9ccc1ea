#include "game/core/flow/level_transition_panel.h"

#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace qs {

// The scene stays up even when its start-up has failed before uncovering it.
void LevelTransitionPanel::Start() {
    const CanvasGroup* cover = node().Require<CanvasGroup>();
    if (cover && cover->blocksRaycasts && !Tween::IsTweening(*cover)) FadePanelOut();
}

void LevelTransitionPanel::FadePanelIn() {
    CanvasGroup* cover = node().Require<CanvasGroup>();
    if (!cover) return;
    // A tap now could start a level in a scene that is about to end.
    cover->blocksRaycasts = true;
    Tween::Fade(*cover, 1, FadeSeconds);
}

void LevelTransitionPanel::FadePanelOut() {
    CanvasGroup* cover = node().Require<CanvasGroup>();
    if (!cover) return;
    cover->alpha = 1;
    cover->blocksRaycasts = false;
    Tween::Fade(*cover, 0, FadeSeconds).SetEase(Ease::InSine);
    uncoveredAt_ = Time::Now() + FadeSeconds;
}

float LevelTransitionPanel::SecondsUntilUncovered() {
    const auto panel = Instance();
    return panel ? static_cast<float>(std::max(panel->uncoveredAt_ - Time::Now(), 0.0)) : 0;
}

}  // namespace qs
