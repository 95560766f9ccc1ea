/*
 * Builds the popup for a lost connection and hands its canvas group to the panel that shows and
 * hides it.
 */
#include "game/ui/connection/no_connection_panel.h"
#include "game/ui/kit/kit.h"

namespace qs {

NoConnectionPanel& BuildNoConnectionPanel(Node& layer) {
    const kit::PanelView popup = kit::Popup(layer, "No Connection", Theme::Red, {600, 520});
    // With the close button hidden, the player is left with Retry, which closes the popup only
    // when the network is back.
    popup.close->node().SetActive(false);
    popup.canvas->SetEnabled(true);
    auto& panel = popup.root->Add<NoConnectionPanel>();
    panel.canvasGroup = popup.group;

    kit::Icon(popup.body, "📡", At::Top(140, 140, 0, 16));
    kit::Paragraph(popup.body, "Check your connection and try again.", Theme::BodySize, At::TopStrip(100, 170));
    kit::Button(popup.body, "Retry", Theme::Gold, At::Bottom(320, 104, 0, 20))
        .onClickBound.Add(panel, &NoConnectionPanel::TryCLosePanel);
    return panel;
}

}  // namespace qs
