#pragma once

#include "engine/scene/node.h"

namespace qs {

/// Makes its node bounce without end, to catch the eye.
/// A piece of the UI kit that no screen uses yet, kept for the screens to come.
class UIComponentBounceAnimation final : public Component {
public:
    enum class BounceSpeed { Slow, Normal, Fast };
    enum class BounceSize { Narrow, Normal, Wide };

    BounceSpeed bounceSpeed = BounceSpeed::Slow;
    BounceSize bounceSize = BounceSize::Narrow;

private:
    void Start() override;
};

}  // namespace qs
