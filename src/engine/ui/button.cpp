/*
 * Turns pointer events into clicks and flips, for controls that their own flag and the groups
 * above them allow.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"

namespace qs {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowInteraction(node()); }

void Button::Click() {
    onClickBound.Invoke();
    onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (image && IsInteractable()) image->sunk = true;
}

void Button::OnPointerUp(const PointerEvent&) {
    // Not tied to being interactable, so a button disabled while held still rises.
    if (image) image->sunk = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) Click();
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == isOn_) return;
    // The state changes before listeners hear of it, so they read the new value.
    SetIsOnWithoutNotify(isOn);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    isOn_ = isOn;
    Show();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace qs
