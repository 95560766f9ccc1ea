#pragma once

#include <cstddef>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace qs {

/// A component that puts something into the picture of the world while it is active and enabled.
class Drawable : public Component {
public:
    /// Has every active drawable add itself.
    static void DrawAll(DrawList& list);

protected:
    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Called once for each camera, and only in frames that are drawn: it must not change the game.
    virtual void Draw(DrawList& list) const = 0;

    std::size_t index_ = 0;  ///< Among the active drawables.
};

}  // namespace qs
