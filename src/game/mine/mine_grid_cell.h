#pragma once

#include "engine/ui/pointer.h"
#include "game/mine/mine_rules.h"

namespace qs {

class Button;
class Image;
class MineGridView;

/// One cell's view: it hands taps and drags on it to the tools, and, destroyed, empties its cell and opens the ground
/// around it to the pickaxe.
class MineGridCell final : public Component, public PressHandler, public DragHandler {
public:
    GridType type = GridType::Empty;
    int row = 0;
    int col = 0;
    ToolKind lastDestroyedBy = ToolKind::Pickaxe;
    Ref<Image> image;
    Ref<Button> button;
    /// Shown on hard stone that has one hit left.
    Ref<Node> crack;
    Ref<MineGridView> view;

    int hitPoints() const { return hitPoints_; }
    void SetHitPoints(int hitPoints);
    void HandleOnDestroyed();
    void CreateCellEffect(GridEffectType effect);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void UpdateVisuals();

    int hitPoints_ = 1;
    bool tapActive_ = false;
};

/// Taps and drags on open ground, where no cell lies.
class MineGridTapCatcher final : public Component, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    bool started_ = false;
};

}  // namespace qs
