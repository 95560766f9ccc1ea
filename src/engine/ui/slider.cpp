/*
 * Keeps a value within its range and shows it through the fill and the handle. Changes go through
 * SetValueWithoutNotify, which clamps; SetValue adds the event if the clamped result differs.
 */
#include "engine/ui/slider.h"

#include "engine/ui/screen.h"

namespace qs {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::max(min_, std::min(value, max_));
    if (fill) fill->fillAmount = NormalizedValue();
    if (handle) handle->SetAnchor({NormalizedValue(), 0.5f});
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Rect rect = node().LocalRect();
    // In a range of 0 to 10, a touch three quarters across gives 7.5.
    SetValue(Lerp(min_, max_, InverseLerp(rect.min.x, rect.max.x, Screen::ToLocal(node(), event.position).x)));
}

}  // namespace qs
