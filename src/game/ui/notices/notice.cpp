/*
 * Builds a popup for a single showing, and shows it so that closing it also destroys it.
 */
#include "game/ui/notices/notice.h"

#include "game/ui/kit/kit.h"
#include "game/ui/screens/overlay_order.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

Node& ShowNotice(const Notice& notice, Callback<> onClosed) {
    const auto popup = kit::Popup(UIManager::Instance()->overlayPanel, notice.title, notice.color, {620, 620});
    PlaceAmongOverlays(*popup.canvas, OverlayOrder::Notice);
    kit::Glow(popup.body, notice.color.WithAlpha(0.45f), At::Top(220, 220, 0, -20));
    kit::Icon(popup.body, notice.icon, At::Top(140, 140, 0, 20));
    kit::Paragraph(popup.body, notice.text, Theme::BodySize, At::Fill(16, 16, 180, 124));
    // The button clicks the popup's own close button, so both ways out run the one handler that
    // ShowOnce adds.
    kit::Button(popup.body, notice.buttonText, Theme::Green, At::Bottom(320, 96, 0, 10))
        .onClickBound.Add(popup.close, &Button::Click);
    ShowOnce(popup, std::move(onClosed));
    return *popup.root;
}

void ShowOnce(const kit::PanelView& popup, Callback<> onClosed) {
    constexpr float FadeOutSeconds = 0.3f;
    popup.close->onClickBound.Add(popup.root, [popup, onClosed] {
        popup.Hide();
        // The root lives on for the fade that Hide starts. onClosed does not wait for that: it
        // runs within the click.
        popup.root->DestroyAfter(FadeOutSeconds);
        onClosed();
    });
    popup.Show();
}

}  // namespace qs
