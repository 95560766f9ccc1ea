#pragma once

#include "engine/ui/button.h"

namespace qs {

/// A value in a range, shown by filling an image. It is a progress bar unless one of its graphics catches touches.
class Slider : public Selectable, public DragHandler {
public:
    Event<float> onValueChanged;
    Ref<Image> fill;
    /// Rides on the end of the fill, when set.
    Ref<Node> handle;

    float Value() const { return value_; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(min_, max); }
    float NormalizedValue() const { return InverseLerp(min_, max_, value_); }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace qs
