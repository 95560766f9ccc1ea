#pragma once

#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace qs {

/// Marks something on the screen that a dialogue's pointer must not hide. One that shows a picture, such as a
/// balance, is also what a dialogue about that picture points at, rather than showing the picture alone.
class DialogueTarget final : public Component {
public:
    /// None for what is only kept clear, such as the level's heading.
    Sprite picture;

    /// The one that shows the picture now, if any.
    static Ref<DialogueTarget> Showing(const Sprite& picture);
    /// Whether another one in view overlaps the area, so that a pointer there would hide it.
    bool AnotherIsIn(const Rect& area) const;

    /// Where it lies on the canvas.
    Rect Place() const;
};

}  // namespace qs
