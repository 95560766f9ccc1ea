#pragma once

#include "engine/ui/pointer.h"

namespace qs {

/// Makes the control on its node shrink, click and buzz under the finger.
class ButtonBehaviour final : public Component, public PressHandler {
public:
    /// Hides the button in a build that is not the launch build.
    bool hideUnlessLaunch = false;
    /// Leaves it to its owner to scale the button back.
    bool dontUseReScale = false;

    /// The scale that it rests at; applied at once.
    void SetOriginalScale(Vec3 scale);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool IsTappable() const override;

private:
    void Start() override;

    Vec3 originalScale_{1, 1, 1};
    bool pressed_ = false;
};

}  // namespace qs
