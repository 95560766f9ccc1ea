/*
 * Opens and closes a popup by scaling its window, switching the window off when closing ends.
 */
#include "game/progression/upgrades/zoom_panel.h"

#include "engine/tween/tween.h"
#include "game/ui/kit/panels.h"

namespace qs {

void ZoomIn(const kit::PanelView& panel) {
    panel.window->SetActive(true);
    panel.Show();
    // Stops a zoom-out still under way, whose completion would switch off the window just
    // reopened.
    Tween::KillAll(panel.window);
    panel.window->SetScale(0.6f);
    Tween::Scale(panel.window, 1, 0.25f).SetEase(Ease::OutBack);
}

void ZoomOut(const kit::PanelView& panel) {
    panel.Hide();
    Tween::KillAll(panel.window);
    Tween::Scale(panel.window, 1.15f, 0.2f).SetEase(Ease::OutSine).OnComplete(panel.window, [window = panel.window] {
        window->SetActive(false);
    });
}

}  // namespace qs
