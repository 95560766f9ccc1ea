#include "game/core/flow/level_transition_panel.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace qs {

// The scene stays up even when its start-up has failed before uncovering it.
void LevelTransitionPanel::Start() {
    if (node().Get<CanvasGroup>()->blocksRaycasts && !Tween::IsTweening(node().Get<CanvasGroup>())) FadePanelOut();
}

void LevelTransitionPanel::FadePanelIn() {
    CanvasGroup& cover = *node().Get<CanvasGroup>();
    // A tap now could start a level in a scene that is about to end.
    cover.blocksRaycasts = true;
    Tween::Fade(cover, 1, FadeSeconds);
}

void LevelTransitionPanel::FadePanelOut() {
    CanvasGroup& cover = *node().Get<CanvasGroup>();
    cover.alpha = 1;
    cover.blocksRaycasts = false;
    Tween::Fade(cover, 0, FadeSeconds).SetEase(Ease::InSine);
}

}  // namespace qs
