/*
 * Tells a tap on a tool's button from a drag, handing drags to the controller move by move and
 * choosing the tool on a tap.
 */
#include "game/mine/mine_tool_button.h"

#include "engine/ui/screen.h"
#include "game/mine/mine_tool_drag_controller.h"

namespace qs {

void MineToolButton::OnPointerDown(const PointerEvent& event) {
    dragging_ = false;
    pressPos_ = event.position;
}

void MineToolButton::OnDrag(const PointerEvent& event) {
    const auto controller = MineToolDragController::Instance();
    if (!controller) return;
    // The first move begins the drag where the press was; later moves only update it.
    if (!std::exchange(dragging_, true)) controller->BeginDrag(kind, pressPos_);
    controller->UpdateDrag(event.position);
}

void MineToolButton::OnPointerUp(const PointerEvent& event) {
    const auto controller = MineToolDragController::Instance();
    if (!controller) return;
    if (std::exchange(dragging_, false)) {
        controller->EndDrag(event.position);
    } else if (Screen::Contains(node(), event.position)) {
        controller->SelectTool(kind);
    }
}

}  // namespace qs
