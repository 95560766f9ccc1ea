/*
 * Builds a clear touch target with a pulsing prompt, beside the pre-run panel and not inside it.
 */
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/run/start/temporary_ui_object.h"
#include "game/ui/kit/kit.h"

namespace qs {

void BuildTapToStart(Node& preGamePanel) {
    Image& area = kit::Named("TapToStart", kit::Box(preGamePanel.Parent(), Color::Clear));
    area.raycastTarget = true;
    // Taking the panel's own index moves the panel one place on, which leaves the area just behind
    // it.
    area.node().SetSiblingIndex(preGamePanel.SiblingIndex());
    area.node().Add<CanvasGroup>();
    area.node().Add<TemporaryUIObject>();

    Text& prompt = kit::Label(area, "Tap to start", 56, At::Bottom(520, 76, 0, 394));
    Tween::Scale(prompt, 1.08f, 0.6f).SetEase(Ease::InOutSine).SetLoops(Forever, Loop::Yoyo);
}

}  // namespace qs
