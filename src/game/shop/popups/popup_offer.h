#pragma once

#include <functional>

#include "engine/base/event.h"
#include "game/ui/kit/panels.h"

namespace qs {

/// An offer or a reminder that interrupts the meta screens, one at a time. It closes only through `ClosePopup`, and
/// destroys itself once its close has played.
class PopupOffer : public Component {
public:
    explicit PopupOffer(const kit::PanelView& view);

    kit::PanelView view;
    /// Each is raised once, and then forgets its listeners.
    Event<> OnPopupOpened;
    Event<> OnPopupClosed;

    virtual void OpenPopup();
    virtual void ClosePopup();
    bool IsClosing() const { return isClosing_; }

    /// Binds a button that takes the offer. A popup that is closing takes no taps, so nothing is given twice.
    void BindTake(Button& button, std::function<void()> take);

private:
    bool isClosing_ = false;
};

}  // namespace qs
