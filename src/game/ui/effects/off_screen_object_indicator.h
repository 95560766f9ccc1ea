#pragma once

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace qs {

/// Shows a pointer at the screen's edge while its node, an object in the world, is out of view.
/// A piece of the UI kit that no screen uses yet, kept for the screens to come.
class OffScreenObjectIndicator final : public Component {
public:
    /// `layer` is the full-screen node on which the pointer is drawn.
    explicit OffScreenObjectIndicator(Ref<Node> layer, Sprite indicationSprite = "arrow_right");

    bool rotateIndicatorTowardsTarget = false;
    float borderSize = 60;

    Node& Pointer() const { return *pointer_; }

private:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Node> pointer_;
};

}  // namespace qs
