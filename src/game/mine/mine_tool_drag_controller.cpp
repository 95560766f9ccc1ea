/*
 * Turns drags and taps into digging. BeginDrag takes a tool in hand, UpdateDrag moves its cursor
 * and frames the cells below it, and EndDrag starts a routine that plays the cursor and calls
 * EndDragAction, which plans the use, digs, spends one tool and asks for the scroll. A tap goes
 * the same way with the chosen tool. The state to keep apart is armed_, the tool a tap uses,
 * active_, the tool in hand, and highlighted_, the button that is lit.
 */
#include "game/mine/mine_tool_drag_controller.h"

#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "game/mine/mine_content.h"
#include "game/mine/mine_grid_manager.h"
#include "game/mine/mine_grid_view.h"
#include "game/mine/mine_offers_manager.h"
#include "game/mine/mine_side_buttons.h"
#include "game/mine/mine_tool_button.h"
#include "game/ui/effects/image_roller.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr Color FrameColor{0.3f, 1, 0.3f, 1};
constexpr Color SelectColor = Theme::Gold;
/// A row's height in the background's tiles, so that it moves with the rock.
constexpr Vec2 RollAmount{0, MineCellSize / 180};
constexpr float RollSeconds = 0.2f;

// The instance is dereferenced as it is, so a grid manager must exist before any digging starts.
MineGridManager& Manager() { return *MineGridManager::Instance(); }

}  // namespace

// CommitTap sets the time: a tap committed at 12.0 lets the next one in from 12.1 on.
bool MineToolDragController::CanTapNow() const { return Time::UnscaledNow() >= tapReadyTime_; }

// The tool bar, and choosing a tool

void MineToolDragController::Bind(const MineToolsView& view) {
    view_ = view;
    for (const ToolKind kind : {ToolKind::Dynamite, ToolKind::Pickaxe, ToolKind::Drill}) {
        const MineToolButtonView& tool = view_.Of(kind);
        // Every tool must come with a button, while the advert button may be missing.
        tool.button->node().Add<MineToolButton>().kind = kind;
        if (tool.adButton) tool.adButton->onClick.Add(this, [this, kind] { TryWatchRewarded(kind); });
    }
    // Init may have run before there was a screen to draw on, so the counters, gates and highlight
    // are drawn again from the present state.
    UpdateAllUIImmediate();
    UpdateAdGates();
    SetAfterArmed(armed_);
}

// A tool without stock cannot be chosen: tapping the drill with 0 left arms the pickaxe, even when
// no pickaxes are left either.
void MineToolDragController::SelectTool(ToolKind kind) {
    armed_ = HasStock(kind) ? kind : ToolKind::Pickaxe;
    SetAfterArmed(armed_);
}

// Changes only what is lit, not what is armed; an empty value lights the pickaxe. Without buttons
// the choice is still kept in highlighted_, and Bind draws it later.
void MineToolDragController::SetAfterArmed(std::optional<ToolKind> kind) {
    highlighted_ = kind.value_or(ToolKind::Pickaxe);
    for (const ToolKind each : {ToolKind::Dynamite, ToolKind::Pickaxe, ToolKind::Drill}) {
        const Ref<kit::TileButton> button = view_.Of(each).button;
        if (!button) continue;
        button->image->box.outlineColor = each == highlighted_ ? SelectColor : Theme::Ink;
        button->image->box.outline = each == highlighted_ ? 8 : Theme::Outline;
    }
}

// An armed tool with stock stays. One that has run out gives way to the pickaxe, even at 0
// pickaxes, and BeginTapPreview then opens the offers. With nothing armed and no pickaxes, only
// the highlight moves.
void MineToolDragController::AutoFallbackToPickaxeIfNeeded() {
    if (armed_ && HasStock(*armed_)) return;
    if (armed_ || HasStock(ToolKind::Pickaxe)) {
        armed_ = ToolKind::Pickaxe;
        SetAfterArmed(armed_);
    } else {
        SetAfterArmed(ToolKind::Pickaxe);
    }
}

// Dragging and tapping

void MineToolDragController::BeginDrag(ToolKind kind, Vec2 screen) {
    if (!HasStock(kind)) {
        if (kind == ToolKind::Pickaxe) {
            if (const auto offers = MineOffersManager::Instance()) offers->OpenPanel();
        }
        // The refused tool does not become active, so the light goes back to the tool in hand or,
        // without one, to the armed tool.
        SetAfterArmed(active_ ? active_ : armed_);
        return;
    }
    // The last use may have left the cursor in any pose: dynamite ends at a scale of 0.2, the
    // drill at a scale of 2 and turned by -134 degrees. Running tweens are stopped first, or they
    // would go on changing the values reset here.
    if (const Ref<Image> cursor = view_.Of(kind).cursor) {
        Tween::KillAll(cursor->node());
        cursor->node().SetLocalEuler({});
        cursor->node().SetScale(1);
    }
    active_ = kind;
    // Needs active_ to be set already; it shows the cursor and the frames before the pointer has
    // moved.
    UpdateDrag(screen);
    SetAfterArmed(active_);
}

void MineToolDragController::UpdateDrag(Vec2 screen) {
    if (!active_) return;
    const Ref<Image> cursor = view_.Of(*active_).cursor;
    if (cursor) {
        // Switched on again with every move, because the checks below may have hidden it on the
        // move before.
        cursor->node().SetActive(true);
        cursor->node().SetPosition({screen, 0});
    }
    MineGridManager& manager = Manager();
    const auto view = manager.View();
    const auto hit = view ? view->TryHitCell(screen) : std::nullopt;
    MineStream& stream = manager.runtime;
    // Off the grid both the cursor and the frames go. Over a cell outside the visible rows the
    // cursor stays and only the frames go.
    if (!hit || hit->row < stream.VisibleRowStart() || hit->row > stream.VisibleRowEnd()) {
        if (cursor && !hit) cursor->node().SetActive(hit.has_value());
        return HideFrames();
    }
    std::vector<CellPos> cells = BuildCellsForTool(*active_, LoadMineContent().PatternOf(*active_), hit->row, hit->col,
                                                   stream.Rows(), stream.Cols());
    // Dynamite keeps its cells outside the visible rows; ShowFrames hides the frame of a cell for
    // which the view has no anchor.
    if (*active_ != ToolKind::Dynamite) KeepVisibleRows(cells, stream);
    if (*active_ == ToolKind::Pickaxe) {
        const auto treasure = [&](CellPos at) {
            const GridCellData* cell = stream.GetCell(at.row, at.col);
            return cell && cell->type == GridType::Treasure;
        };
        // ApplyPattern never lets the pickaxe damage treasure, so such cells get no frame, and the
        // cursor hides over them.
        if (std::erase_if(cells, treasure) > 0 && cursor) cursor->node().SetActive(false);
    }
    ShowFrames(cells);
}

void MineToolDragController::ShowFrames(const std::vector<CellPos>& cells) {
    const auto view = Manager().View();
    // Frames are reused between moves and only their number is matched to the cells: going from 5
    // cells to 3 destroys two frames, going back makes two. Afterwards there are never more frames
    // than cells, so cells[i] below stays in range even when there is no layer to make frames on.
    while (frames_.size() > cells.size()) {
        if (frames_.back()) frames_.back()->node().Destroy();
        frames_.pop_back();
    }
    while (frames_.size() < cells.size() && view_.cursorLayer) {
        Image& frame = kit::Box(view_.cursorLayer, Color::Clear, At::Size(MineCellSize - 4, MineCellSize - 4), 14);
        frame.box.outline = 6;
        frame.box.outlineColor = FrameColor;
        frame.node().name = "Frame";
        frames_.push_back(frame);
    }
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Ref<Node> anchor = view ? view->TryGetAnchorPublic(cells[i].row, cells[i].col) : Ref<Node>();
        if (!frames_[i]) continue;
        frames_[i]->node().SetActive(anchor != nullptr);
        if (anchor) frames_[i]->node().SetPosition(anchor->Position());
    }
}

void MineToolDragController::HideFrames() {
    for (const Ref<Image>& frame : frames_) {
        if (frame) frame->node().Destroy();
    }
    frames_.clear();
}

// The tool stays active until EndDragAction clears it, which for dynamite and the drill is after
// part of the animation. The kind is passed by value, because active_ may change while the routine
// waits.
void MineToolDragController::EndDrag(Vec2 screen) {
    if (!active_) return;
    const ToolKind kind = *active_;
    StartRoutine(PlayCursor(kind, screen));
}

// Each tool digs at its own moment: the pickaxe before its swing, dynamite after 0.6 seconds of
// shaking and shrinking, the drill 0.3 seconds into its fall of 0.6. Without a cursor the digging
// still takes place.
Task MineToolDragController::PlayCursor(ToolKind kind, Vec2 screen) {
    const Ref<Image> cursor = view_.Of(kind).cursor;
    switch (kind) {
        case ToolKind::Pickaxe:
            EndDragAction(screen, kind);
            if (cursor) {
                // A swing: the pick lifts and grows, then strikes back down.
                Tween::Scale(cursor->node(), 1.6f, 0.2f);
                co_await Tween::LocalRotate(cursor->node(), {0, 0, 90}, 0.2f).SetEase(Ease::Linear);
                Tween::Scale(cursor->node(), 1, 0.1f);
                co_await Tween::LocalRotate(cursor->node(), {0, 0, 0}, 0.1f);
            }
            break;
        case ToolKind::Dynamite:
            if (cursor) {
                cursor->node().SetScale(1.2f);
                co_await Tween::ShakePosition(cursor->node(), Vec3(100), 0.3f, 500);
                co_await Tween::Scale(cursor->node(), 0.2f, 0.3f);
            } else {
                // As long as the shake and the shrinking together, 0.3 and 0.3, so the blast comes
                // at the same time without a cursor.
                co_await Seconds(0.6f);
            }
            EndDragAction(screen, kind);
            break;
        case ToolKind::Drill:
            if (cursor) {
                // The drill comes down from above the grid in the released column and bores through it.
                cursor->node().SetScale(2);
                // Only the height is replaced; x stays where the last UpdateDrag put the cursor.
                cursor->node().SetAnchoredPosition({cursor->node().AnchoredPosition().x, 500});
                cursor->node().SetLocalEuler({0, 0, -134});
                Tween::AnchoredMoveY(cursor->node(), -500, 0.6f);
            }
            co_await Seconds(0.3f);
            EndDragAction(screen, kind);
            co_await Seconds(0.3f);
            break;
    }
    if (cursor) cursor->node().SetActive(false);
}

void MineToolDragController::EndDragAction(Vec2 screen, ToolKind kind) {
    // The dragged tool stays lit only while it is in the hand: afterwards the button of the tool that a tap on the
    // grid would use is, so a drill used up by a drag does not look chosen.
    const auto stop = [&] {
        HideFrames();
        active_.reset();
        SetAfterArmed(armed_);
    };
    // The cell is looked up again from the release point, since an earlier use may have scrolled
    // the grid during the animation.
    MineGridManager& manager = Manager();
    const auto view = manager.View();
    const auto hit = view ? view->TryHitCell(screen) : std::nullopt;
    // Dynamite and the drill act a moment after the release: a second release may have spent the last one meanwhile.
    if (!hit || !HasStock(kind)) return stop();
    const ToolPlan plan = PlanToolUse(kind, LoadMineContent().PatternOf(kind), hit->row, hit->col, manager.runtime,
                                      &manager.reachability);
    // These two refusals are explained to the player; other outcomes that do not act end silently.
    // A refused use spends nothing and scrolls nothing.
    if (plan.outcome == ToolOutcome::BlankCells || plan.outcome == ToolOutcome::DarkSpaces)
        Toast(ToolRefusalText(plan.outcome));
    if (plan.outcome != ToolOutcome::Act) return stop();
    ApplyPattern(plan.targets, kind);
    // Comes after the digging, because the save that Consume makes through HandleUI should hold
    // both the dug cells and the spent tool.
    Consume(kind);
    RequestAutoShiftLoop();
    stop();
    // Has to follow Consume, as only then is the last one gone: after the last armed drill is
    // spent, this arms the pickaxe and moves the light that stop has just set.
    AutoFallbackToPickaxeIfNeeded();
}

// The pickaxe takes one point off each solid cell, which may only crack it, while dynamite and the
// drill empty a cell at once. Treasure is left alone by all three.
void MineToolDragController::ApplyPattern(const std::vector<CellPos>& cells, ToolKind kind) {
    MineGridManager& manager = Manager();
    MineStream& stream = manager.runtime;
    const auto view = manager.View();
    if (kind == ToolKind::Pickaxe) {
        bool destroyed = false;
        for (const CellPos at : cells) {
            const GridCellData* cell = stream.GetCell(at.row, at.col);
            if (!cell || !cell->IsSolid() || cell->type == GridType::Treasure) continue;
            // Kept from before the hit, as the view is told what the cell was and the stream may
            // no longer know it.
            const GridType before = cell->type;
            // Rows count from the window's base. If the base goes from 10 to 11 while row 3 is
            // hit, the same cell is at row 2 afterwards, and the effects must be played there.
            const int baseBefore = stream.BaseStreamRow();
            stream.DamageCellAt(at.row, at.col, 1);
            // A hit on the top row may have moved the window.
            const int row = at.row - (stream.BaseStreamRow() - baseBefore);
            const GridCellData* after = stream.GetCell(row, at.col);
            if (!view) continue;
            if (after && after->IsSolid()) {
                view->ApplyEffectToCell(row, at.col, GridEffectType::Crack);
            } else {
                view->ApplyEffectToCell(row, at.col, GridEffectType::Dust);
                view->DestroyAtWithCallback(row, at.col, ToolKind::Pickaxe, before);
                destroyed = true;
            }
        }
        if (view) view->RefreshAll();
        // A crack alone needs no save here, since Consume saves right after this in EndDragAction.
        if (destroyed) manager.saveSystem.SaveNow();
        return;
    }
    for (const CellPos at : cells) {
        const GridCellData* cell = stream.GetCell(at.row, at.col);
        // Unlike the pickaxe's branch, this one does not ask whether the cell is solid; only
        // missing cells and treasure are passed over.
        if (!cell || cell->type == GridType::Treasure) continue;
        const GridType before = cell->type;
        if (view) {
            view->ApplyEffectToCell(
                at.row, at.col, kind == ToolKind::Dynamite ? GridEffectType::Explosion : GridEffectType::SwordAttack);
            view->ApplyEffectToCell(at.row, at.col, GridEffectType::Dust);
        }
        stream.SetOverlayEmpty(at.row, at.col);
        if (view) view->DestroyAtWithCallback(at.row, at.col, kind, before);
    }
    if (view) view->RefreshAll();
}

// Returns whether the preview began. Until it has, UpdateTapPreview and CommitTap do nothing, so a
// refused tap cannot dig on release.
bool MineToolDragController::BeginTapPreview(Vec2 screen) {
    if (!HasArmedTool() || !CanTapNow()) {
        if (const auto offers = MineOffersManager::Instance()) offers->OpenPanel();
        return false;
    }
    // HasArmedTool has made sure above that armed_ holds a value with stock.
    BeginDrag(*armed_, screen);
    tapPreviewActive_ = true;
    return true;
}

void MineToolDragController::UpdateTapPreview(Vec2 screen) {
    if (tapPreviewActive_) UpdateDrag(screen);
}

void MineToolDragController::CommitTap(Vec2 screen) {
    if (!tapPreviewActive_) return;
    EndDrag(screen);
    tapPreviewActive_ = false;
    tapReadyTime_ = Time::UnscaledNow() + TapCooldown;
    // Dynamite and the drill are not spent yet at this point; for them EndDragAction makes the
    // same fallback once they are.
    AutoFallbackToPickaxeIfNeeded();
}

// Scrolling

void MineToolDragController::RequestAutoShiftLoop() {
    // A request during a running loop is dropped, as that loop tests the last row again after each
    // shift anyway.
    if (!autoShiftRunning_) StartRoutine(AutoShiftLoop());
}

Task MineToolDragController::AutoShiftLoop() {
    autoShiftRunning_ = true;
    bool shaken = false;
    co_await NextFrame();
    MineGridManager& manager = Manager();
    MineStream& stream = manager.runtime;
    MineSeedReachability& reach = manager.reachability;
    // Read once before the loop: rows count from the window's moving base, so after a shift the
    // same number stands for the next deeper row.
    const int targetRow = stream.VisibleRowEnd();
    const auto recompute = [&] {
        reach.GetReachable();
        if (const auto view = manager.View()) view->ApplyInteractables(reach);
    };
    // Done even if nothing scrolls, since the digging alone changes which cells can be reached and
    // the view must show it.
    recompute();
    while (reach.HasReachableAtRow(targetRow, reach.GetReachable())) {
        stream.ShiftUpOneRow();
        const auto view = manager.View();
        if (view) {
            view->HandleShift_NoRebuild();
            view->ShakeGridArea();
        }
        manager.SetMeterCounter();
        if (const auto side = MiningPanelGuidanceButtons::Instance()) side->SetSliced();
        if (const auto screen = manager.Screen()) {
            // The window shakes once for the whole run, however many rows it scrolls, while the
            // background rolls with each row.
            if (!std::exchange(shaken, true)) Tween::ShakePosition(screen->page.window, {6, 6, 0}, 0.5f, 10);
            if (screen->backgroundImageRoller)
                screen->backgroundImageRoller->RollBy(RollAmount, RollSeconds, false, Ease::Linear);
        }
        co_await NextFrame();
        // A shift puts other cells under the same row numbers, so reachability has to be renewed
        // before the loop tests the row again.
        recompute();
    }
    autoShiftRunning_ = false;
}

}  // namespace qs
