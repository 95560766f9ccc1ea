/*
 * Runs a popup from opening to destruction: opening shows the view and arms its close button, and
 * closing hides it, tells the listeners at once and destroys the node after the fade.
 */
#include "game/shop/popups/popup_offer.h"

#include "engine/ui/button.h"

namespace qs {

namespace {
constexpr float CloseSeconds = 0.2f;
}

PopupOffer::PopupOffer(const kit::PanelView& view) : view(view) {}

void PopupOffer::OpenPopup() {
    view.Show();
    OnPopupOpened.Invoke();
    OnPopupOpened.Clear();
    if (view.close) view.close->onClickBound.Add(this, &PopupOffer::ClosePopup);
}

void PopupOffer::ClosePopup() {
    if (isClosing_) return;
    // Set before the listeners run, so a listener that closes the popup again returns at once.
    isClosing_ = true;
    view.Hide();
    node().DestroyAfter(CloseSeconds);
    OnPopupClosed.Invoke();
    OnPopupClosed.Clear();
}

void PopupOffer::BindTake(Button& button, std::function<void()> take) {
    button.onClickBound.Add(this, [this, take = std::move(take)] {
        if (!isClosing_) take();
    });
}

}  // namespace qs
