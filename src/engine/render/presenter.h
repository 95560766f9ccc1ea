#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/ui/input.h"

namespace qs {

class Window;

/// Draws the engine's frames into a window and shows them. The driver paints a frame that has been sent on threads or
/// a card of its own, and showing it waits for that. So when the next frame is already due, a frame is shown only
/// once the next one has been updated and laid out: the painting overlaps them, rather than the game waiting for it.
class Presenter {
public:
    /// The window must outlive the presenter.
    explicit Presenter(Window& window) : window_(window) {}

    /// Lays out a frame of the scene as it is and sends it, showing the frame before meanwhile if it still waits; then
    /// shows this one, unless `nextIsDue`.
    RenderStats Draw(bool nextIsDue);
    /// Shows the frame that waits, if one does.
    void ShowWaiting();

    Renderer& GetRenderer() { return renderer_; }

private:
    Window& window_;
    Renderer renderer_;
    /// The frame that has been sent and not yet shown.
    std::optional<Input::Picture> waiting_;
};

}  // namespace qs
