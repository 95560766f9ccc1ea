#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/mine/mine_rules.h"

namespace qs {

/// A tool's button: a tap chooses the tool, a drag from it uses it where it is let go.
class MineToolButton final : public Component, public PressHandler, public DragHandler {
public:
    ToolKind kind = ToolKind::Pickaxe;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    bool dragging_ = false;
    Vec2 pressPos_{};
};

}  // namespace qs
