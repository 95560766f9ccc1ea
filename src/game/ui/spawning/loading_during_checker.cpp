/*
 * Fades no state in or out by count: OpenPanel shows the overlay and starts an endless spin, and a
 * single ClosePanel ends both, however many openings came before it.
 */
#include "game/ui/spawning/loading_during_checker.h"

#include "game/ui/kit/kit.h"

namespace qs {

LoadingDuringChecker::LoadingDuringChecker(CanvasGroup& group, Node& spinner)
    : canvasGroup(group), loadingRect(spinner) {}

void LoadingDuringChecker::OpenPanel() {
    // A repeated opening returns here, so the running spin is neither restarted nor doubled.
    if (std::exchange(isPanelOpened_, true)) return;
    canvasGroup->SetShown(true);
    loadingRect->SetLocalEuler({});
    // One full turn a second at an even pace, on unscaled time so that slowing or pausing the game
    // does not stop it.
    spinTween_ = Tween::LocalRotate(loadingRect, {0, 0, -360}, 1)
                     .Beyond360()
                     .SetEase(Ease::Linear)
                     .SetLoops(Forever, Loop::Incremental)
                     .Unscaled();
}

void LoadingDuringChecker::ClosePanel() {
    isPanelOpened_ = false;
    spinTween_.Kill();
    canvasGroup->SetShown(false);
}

void BuildLoadingOverlay(Node& layer) {
    const kit::PanelView overlay = kit::Overlay(layer, "Loading", Theme::Dimmer.WithAlpha(0.5f));
    Image& spinner = kit::Icon(overlay.body, "spinner", At::Size(120, 120));
    overlay.root->Add<LoadingDuringChecker>(*overlay.group, spinner.node());
}

}  // namespace qs
