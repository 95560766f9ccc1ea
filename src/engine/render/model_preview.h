#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace qs {

/// Shows models on a canvas, on a clear background, in the largest square that fits its rectangle. Put them under
/// `Stage()`, which lies out of the world's sight and is active while the preview is. Unseen, it draws nothing.
class ModelPreview final : public Graphic {
public:
    /// Where the camera stands and what it looks at, from the stage. As they are, they frame a figure 2 tall from the
    /// side that it faces.
    Vec3 eye{0, 2.2f, 6};
    Vec3 target{0, 1.1f, 0};
    float fieldOfView = 28;

    Node& Stage();
    View GetView() const;
    void Draw(Painter& painter) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Node> stage_;
};

}  // namespace qs
