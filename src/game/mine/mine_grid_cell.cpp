/*
 * Passes presses, drags and releases on cells and on open ground to the armed tool, and updates
 * the mine after a cell is destroyed. The cell and the tap catcher share the same three helpers,
 * and each keeps a flag from the press, so that drags and releases count only when the tools
 * accepted that press.
 */
#include "game/mine/mine_grid_cell.h"

#include "game/mine/mine_grid_manager.h"
#include "game/mine/mine_grid_view.h"
#include "game/mine/mine_offers_manager.h"
#include "game/mine/mine_tool_drag_controller.h"

namespace qs {
namespace {

/// Hands a press, a drag and a release to the tools, as a tap of the armed tool. Without one and without pickaxes, a
/// press opens the mine's shop.
bool BeginTap(Vec2 screen) {
    const auto tools = MineToolDragController::Instance();
    if (!tools) return false;
    if (tools->HasArmedTool() && tools->CanTapNow()) return tools->BeginTapPreview(screen);
    // Opening the shop still returns false, so the drag and release that follow this press are
    // ignored.
    if (!tools->HasStock(ToolKind::Pickaxe)) {
        if (const auto offers = MineOffersManager::Instance()) offers->OpenPanel();
    }
    return false;
}

void DragTap(Vec2 screen) {
    if (const auto tools = MineToolDragController::Instance()) tools->UpdateTapPreview(screen);
}

void EndTap(Vec2 screen) {
    if (const auto tools = MineToolDragController::Instance()) tools->CommitTap(screen);
}

}  // namespace

void MineGridCell::SetHitPoints(int hitPoints) {
    if (hitPoints_ == hitPoints) return;
    hitPoints_ = hitPoints;
    UpdateVisuals();
}

void MineGridCell::UpdateVisuals() {
    if (crack) crack->SetActive(hitPoints_ == 1);
}

void MineGridCell::HandleOnDestroyed() {
    const auto manager = MineGridManager::Instance();
    // The cell has to be empty before reachability is worked out below, or the ground behind it
    // would still count as blocked.
    if (manager) manager->runtime.SetOverlayEmpty(row, col);
    const int r = row, c = col;
    if (view) view->DespawnAt(r, c);
    if (!manager) return;
    MineSeedReachability& reach = manager->reachability;
    // Only a pickaxe moves the seed to the dug cell; a cell destroyed by another tool leaves the
    // seed where it was.
    if (lastDestroyedBy == ToolKind::Pickaxe) reach.SetSeed(r, c);
    reach.GetReachable();
    reach.GetDestroyableNeighbors();
    if (view) view->ApplyInteractables(reach);
}

void MineGridCell::CreateCellEffect(GridEffectType effect) {
    if (view && effect != GridEffectType::None) view->PlayEffect(effect, node().Position());
}

void MineGridCell::OnPointerDown(const PointerEvent& event) { tapActive_ = BeginTap(event.position); }

void MineGridCell::OnDrag(const PointerEvent& event) {
    if (tapActive_) DragTap(event.position);
}

void MineGridCell::OnPointerUp(const PointerEvent& event) {
    // The flag is cleared before EndTap runs, so one press commits at most one tap.
    if (!std::exchange(tapActive_, false)) return;
    EndTap(event.position);
}

void MineGridTapCatcher::OnPointerDown(const PointerEvent& event) { started_ = BeginTap(event.position); }

void MineGridTapCatcher::OnDrag(const PointerEvent& event) {
    if (started_) DragTap(event.position);
}

void MineGridTapCatcher::OnPointerUp(const PointerEvent& event) {
    if (std::exchange(started_, false)) EndTap(event.position);
}

}  // namespace qs
