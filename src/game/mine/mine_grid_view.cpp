/*
 * Shows the mine's window as pooled views keyed by window position: one map for single cells,
 * another for treasures, whose key is the box around their cells. A full refresh rebuilds the
 * single-cell views from the stream and matches the treasure boxes it finds against the live ones.
 * A scroll instead re-keys the views by one row, slides them, and fills the row that came in.
 * Anchors must be built first, since they give the positions and the layer the views are made in,
 * and the manager must be set before the stream is read. Button states are set separately, by a
 * pass over the live views.
 */
#include "game/mine/mine_grid_view.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/screen.h"
#include "game/core/pools/basic_pool.h"
#include "game/mine/currency_progression.h"
#include "game/mine/mine_cell_effect.h"
#include "game/mine/mine_currency_burst.h"
#include "game/mine/mine_grid_manager.h"
#include "game/mine/mine_layout.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

// A scroll's slide time, shared by cells, treasures and opened chests so that they arrive
// together.
constexpr float MoveSeconds = 0.2f;
/// What parts one cell from the next.
constexpr float CellGap = 6;
/// The emptied chest's side, where the treasure's rows give it room.
constexpr float EmptiedChestSide = 120;

/// Tells the cell's place, for the tutorial and for scripts.
std::string CellName(int row, int col) { return fmt::format("Cell{}_{}", row, col); }

}  // namespace

// The grid

void MineGridView::BuildAnchors(int rows, int cols, int visibleRowStart) {
    rows_ = rows;
    cols_ = cols;
    // Made before the anchors and the cell layer, so that it lies beneath both and a cell's own
    // button comes before it.
    Image& catcher = kit::Box(node(), Color::Hex(0x1c1526), At::Fill());
    catcher.raycastTarget = true;
    catcher.node().name = "Ground";
    catcher.node().Add<MineGridTapCatcher>();
    Node& anchors = kit::Area(node(), "Anchors");
    // Row by row, which the index row * cols_ + col relies on. Rows before visibleRowStart get a
    // negative offset: with a start of 4, row 3 stands one cell above the area's top edge and row
    // 4 exactly on it.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            anchors_.push_back(kit::Area(
                anchors, fmt::format("{}_{}", r, c),
                At::TopLeft(MineCellSize, MineCellSize, c * MineCellSize, (r - visibleRowStart) * MineCellSize)));
        }
    }
    cellLayer_ = kit::Area(node(), "Cells");
}

// Until this has run, RefreshAll and HandleShift_NoRebuild return at once; the private helpers
// they call use the manager without asking.
void MineGridView::Init(MineGridManager& manager) { manager_ = manager; }

// A cell outside the window gives the zero vector, which looks like a real place, so callers check
// the anchor first where the cell may be outside.
Vec3 MineGridView::AnchorPosition(int row, int col) const {
    const Ref<Node> anchor = TryGetAnchorPublic(row, col);
    return anchor ? anchor->Position() : Vec3{};
}

// The column needs its own check, because a bad one can still give a valid index: with 7 columns,
// (0, 7) would yield index 7, which is the anchor of (1, 0).
Ref<Node> MineGridView::TryGetAnchorPublic(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
    return anchors_[row * cols_ + col];
}

// Runs when a pool needs a new view, so colour, icon and type stay fixed for that view's life.
// This is why there is a pool for each type. Place and hit points vary with use and are set after
// the view is taken.
MineGridCell& MineGridView::BuildCell(GridType type, Node& parent) {
    Image& tile = kit::Tile(parent, MineCellColor(type), At::Size(MineCellSize - CellGap, MineCellSize - CellGap));
    if (const Sprite sprite = MineCellSprite(type); sprite) kit::Icon(tile, sprite, At::Fill(14));
    Button& button = kit::Tappable(tile);
    tile.control = button;
    MineGridCell& cell = tile.node().Add<MineGridCell>();
    cell.image = tile;
    cell.button = button;
    cell.type = type;
    cell.view = *this;
    if (type == GridType::DoubleBlock) {
        // Shown, as a new view holds one hit point; the first hit points given hide it unless they are 1.
        cell.crack = kit::Icon(tile, "crack", At::Fill(10)).node();
    }
    return cell;
}

// Writes over whatever live_ holds at this place without putting the old view away, so the place
// must be free: RefreshCellSingle clears it first, and the scroll skips places already taken. Hit
// points are left to the caller.
MineGridCell& MineGridView::Spawn(GridType type, int row, int col) {
    auto pool = pools_.find(type);
    if (pool == pools_.end()) {
        const Prefab<MineGridCell> prefab = [this, type](Node& parent) -> MineGridCell& {
            return BuildCell(type, parent);
        };
        pool = pools_.emplace(type, BasicPool<MineGridCell>(prefab, *cellLayer_, 0)).first;
    }
    MineGridCell* cell = &pool->second.GetInstance();
    Node& node = cell->node();
    // A reused view may carry a tween or a scale from its last use; a leftover move would pull it
    // off the anchor set just below.
    Tween::KillAll(node);
    node.SetScale(1);
    node.SetPosition(AnchorPosition(row, col));
    cell->row = row;
    cell->col = col;
    node.name = CellName(row, col);
    live_[{row, col}] = *cell;
    return *cell;
}

// Leaves the entry in live_ alone: the caller drops it, either by erasing it or by not copying it
// into the new map.
void MineGridView::Despawn(MineGridCell& cell) {
    Tween::CompleteAll(cell.node());
    cell.node().SetActive(false);
}

void MineGridView::DespawnAt(int row, int col) {
    const auto found = live_.find({row, col});
    if (found == live_.end()) return;
    // Copied before the erase, which destroys the map's own reference.
    const Ref<MineGridCell> cell = found->second;
    live_.erase(found);
    if (cell) Despawn(*cell);
}

Ref<MineGridCell> MineGridView::GetCell(CellPos at) const {
    const auto found = live_.find({at.row, at.col});
    return found == live_.end() ? Ref<MineGridCell>() : found->second;
}

// Clears the place before looking at the stream, so a cell that has been dug out loses its view
// and gets none in return. Treasure cells are skipped because one view covers the whole cluster.
void MineGridView::RefreshCellSingle(int row, int col) {
    DespawnAt(row, col);
    const GridCellData* data = manager_->runtime.GetCell(row, col);
    if (!data || !data->IsSolid() || data->type == GridType::Treasure || !TryGetAnchorPublic(row, col)) return;
    MineGridCell& cell = Spawn(data->type, row, col);
    cell.SetHitPoints(data->hitPoints);
}

void MineGridView::RefreshAll() {
    if (!manager_ || !manager_->runtime.IsInitialized()) return;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) RefreshCellSingle(r, c);
    }
    RefreshTreasures();
}

// Flood-fills treasure cells joined by a side, not a corner, and returns the box around each
// group. Cells (5,2), (5,3), (6,2) and (6,3) give rows 5 to 6 and columns 2 to 3. Only rows in the
// window are searched, so a treasure partly outside yields a box cut at the edge.
std::vector<MineGridView::ClusterKey> MineGridView::BuildTreasureClusters() const {
    MineStream& stream = manager_->runtime;
    const auto isTreasure = [&](int r, int c) {
        const GridCellData* cell = stream.GetCell(r, c);
        return cell && cell->IsSolid() && cell->type == GridType::Treasure;
    };
    std::vector<ClusterKey> keys;
    std::vector<char> seen(static_cast<std::size_t>(rows_) * cols_, 0);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            if (seen[r * cols_ + c] || !isTreasure(r, c)) continue;
            ClusterKey key{r, r, c, c};
            std::vector<CellPos> queue{{r, c}};
            seen[r * cols_ + c] = 1;
            for (std::size_t head = 0; head < queue.size(); ++head) {
                // A copy, not a reference: the push_back below may move the queue's storage.
                const CellPos at = queue[head];
                key = {std::min(key.rMin, at.row), std::max(key.rMax, at.row), std::min(key.cMin, at.col),
                       std::max(key.cMax, at.col)};
                for (const auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nr = at.row + dr, nc = at.col + dc;
                    if (nr < 0 || nr >= rows_ || nc < 0 || nc >= cols_ || seen[nr * cols_ + nc] || !isTreasure(nr, nc))
                        continue;
                    // Marked when queued rather than when visited, so a cell with two treasure
                    // neighbours is not queued twice.
                    seen[nr * cols_ + nc] = 1;
                    queue.push_back({nr, nc});
                }
            }
            keys.push_back(key);
        }
    }
    return keys;
}

void MineGridView::PlaceTreasure(MineTreasureCluster& treasure, const ClusterKey& key, bool tween) const {
    // Half of a treasure may have left the window; it centres on what is left of it.
    const int top = std::clamp(key.rMin, 0, rows_ - 1);
    // A box on rows -1 to 0 has both ends clamped to row 0 and so centres there. Columns need no
    // clamp, as a scroll changes rows alone.
    const int bottom = std::clamp(key.rMax, 0, rows_ - 1);
    const Vec3 centre = (AnchorPosition(top, key.cMin) + AnchorPosition(bottom, key.cMax)) * 0.5f;
    // The emptied chest stands in the rows that the window shows, so that its edge does not cut the chest in half.
    const ShownRows shown =
        ShownRowsOf(key.rMin, key.rMax, manager_->runtime.VisibleRowStart(), manager_->runtime.VisibleRowEnd());
    const float side = std::min(EmptiedChestSide, static_cast<float>(shown.count) * MineCellSize - CellGap);
    // The offset counts rows downward while y grows upward, hence the minus sign.
    const float chestY = -shown.offset * MineCellSize;
    Node& chest = *treasure.openedChest;
    chest.SetSizeDelta({side, side});
    if (tween) {
        Tween::Move(treasure.node(), centre, MoveSeconds).SetEase(Ease::Linear);
        Tween::AnchoredMoveY(chest, chestY, MoveSeconds).SetEase(Ease::Linear);
    } else {
        treasure.node().SetPosition(centre);
        chest.SetAnchoredPosition({0, chestY});
    }
}

void MineGridView::SpawnTreasure(const ClusterKey& key) {
    // The pool is made on first use, when the cell layer exists. The button starts at 1 by 1
    // because its real size depends on the cluster and is set after each take from the pool.
    if (!treasurePool_.Parent) {
        treasurePool_ = BasicPool<MineTreasureCluster>(
            [](Node& parent) -> MineTreasureCluster& {
                kit::TileButton& button =
                    kit::Named("Treasure", kit::IconButton(parent, {}, Theme::Gold, At::Size(1, 1)));
                MineTreasureCluster& treasure = button.node().Add<MineTreasureCluster>();
                treasure.button = button;
                treasure.cell = button.node().Add<MineTreasureCell>();
                treasure.cell->currencyText = kit::Label(button, "", 26, At::BottomStrip(36, 10, 6, 6));
                treasure.closeObjects = {kit::Icon(button, "gold_chest", At::Top(84, 84, 0, 8)).node(),
                                         treasure.cell->currencyText->node()};
                treasure.openedChest =
                    kit::Icon(button, "treasure_open", At::Center(EmptiedChestSide, EmptiedChestSide)).node();
                button.onClickBound.Add(treasure, &MineTreasureCluster::OnClick);
                return treasure;
            },
            *cellLayer_, 0);
    }
    const Vec2 size{(key.cMax - key.cMin + 1) * MineCellSize - CellGap,
                    (key.rMax - key.rMin + 1) * MineCellSize - CellGap};
    MineTreasureCluster* treasure = &treasurePool_.GetInstance();
    Node& node = treasure->node();
    node.SetSizeDelta(size);
    PlaceTreasure(*treasure, key, false);
    treasure->Bind(manager_->runtime, manager_->treasureSaveSystem, key.rMin, key.rMax, key.cMin, key.cMax);
    // The id is compared after Bind, so a view has to be taken before a duplicate can be seen. If
    // the same treasure is already live under another key, the new view goes back before any
    // reward is drawn for it.
    for (const auto& [other, live] : treasureLive_) {
        if (live && live->clusterId == treasure->clusterId) return DespawnTreasure(*treasure);
    }
    AssignTreasureRewardOnce(*treasure);
    treasureLive_[key] = *treasure;
}

void MineGridView::DespawnTreasure(MineTreasureCluster& treasure) {
    Tween::CompleteAll(treasure.node());
    treasure.node().SetActive(false);
}

// A treasure's reward is drawn once and then read from the save by its cluster id, so showing the
// same treasure again does not draw new values.
void MineGridView::AssignTreasureRewardOnce(MineTreasureCluster& treasure) {
    TreasureSaveSystem& saver = manager_->treasureSaveSystem;
    MineTreasureCell& cell = *treasure.cell;
    cell.destroyed = false;
    if (const auto stored = saver.TryGetReward(treasure.clusterId)) {
        cell.SetReward(*stored);
    } else {
        CurrencyProgression* progression = manager_->GetCurrencyProgressionData("Treasure");
        // The exchange comes first so that the flag is set on the first draw whatever the other
        // conditions say; the tracks are thus reset at most once per grid view. The save is asked
        // before this reward is stored, since afterwards it would no longer be empty.
        if (!std::exchange(treasureStartForced_, true) && !saver.HasAnyRewards() && progression)
            progression->ResetAll();
        // A missing progression or track pays 0 of that currency. The braces below evaluate in
        // order, so coal is drawn first, then ruby, then gem.
        const auto next = [&](GridType type) {
            CurrencyTrack* track = progression ? progression->GetTrack(type) : nullptr;
            return track ? track->GetNextValue() : 0;
        };
        const TreasureReward reward{next(GridType::Coal), next(GridType::Ruby), next(GridType::Gem)};
        cell.SetReward(reward);
        saver.SetReward(treasure.clusterId, reward, true);
    }
}

void MineGridView::RefreshTreasures() {
    const std::vector<ClusterKey> keys = BuildTreasureClusters();
    // Stale views must go before new ones are made: SpawnTreasure would find the same cluster id
    // under the old key and turn the new view away. Empty references are dropped here too, which
    // lets the loop below use a found entry without a check.
    for (auto it = treasureLive_.begin(); it != treasureLive_.end();) {
        if (std::ranges::find(keys, it->first) != keys.end() && it->second) {
            ++it;
            continue;
        }
        if (it->second) DespawnTreasure(*it->second);
        it = treasureLive_.erase(it);
    }
    for (const ClusterKey& key : keys) {
        if (const auto live = treasureLive_.find(key); live != treasureLive_.end()) {
            PlaceTreasure(*live->second, key, false);
        } else if (0 < key.rMin && key.rMax < rows_ - 1) {
            // A box that touches the first or last row may be only part of a treasure, so it gets
            // no view yet. With 14 rows, the box must lie within rows 1 to 12.
            SpawnTreasure(key);
        }
    }
}

// Ordered by key, so the treasure with the smallest top row comes first.
std::vector<Ref<MineTreasureCluster>> MineGridView::Treasures() const {
    std::vector<Ref<MineTreasureCluster>> treasures;
    for (const auto& [key, treasure] : treasureLive_) treasures.push_back(treasure);
    return treasures;
}

// Sets every live button both ways, so one that is no longer a target is switched off. A treasure
// opens as soon as any cell of its box is a target, unless it has been collected.
void MineGridView::ApplyInteractables(MineSeedReachability& reach) {
    if (!reach.IsInitialized()) return;
    reach.GetReachable();
    std::vector<CellPos> targets;
    reach.CollectInteractableTargetsClusterAware(targets);
    const auto open = [&](int r, int c) { return std::ranges::find(targets, CellPos{r, c}) != targets.end(); };
    for (const auto& [at, cell] : live_) {
        if (cell && cell->button) cell->button->interactable = open(at.first, at.second);
    }
    for (const auto& [key, treasure] : treasureLive_) {
        if (!treasure || !treasure->button) continue;
        bool touches = false;
        for (int r = key.rMin; r <= key.rMax; ++r) {
            for (int c = key.cMin; c <= key.cMax; ++c) touches |= open(r, c);
        }
        treasure->button->interactable = touches && !treasure->IsCollected();
    }
}

std::optional<CellPos> MineGridView::TryHitCell(Vec2 screen) const {
    // Anchors also exist for rows outside the visible part, so without this check a point beyond
    // the grid could hit a hidden one.
    if (!Screen::Contains(node(), screen)) return std::nullopt;
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
        // The index turns back into a place by division: with 7 columns, index 17 is row 2, column
        // 3.
        if (anchors_[i] && Screen::Contains(*anchors_[i], screen))
            return CellPos{static_cast<int>(i) / cols_, static_cast<int>(i) % cols_};
    }
    return std::nullopt;
}

void MineGridView::DestroyAtWithCallback(int row, int col, ToolKind kind, GridType oldType) {
    const Ref<MineGridCell> cell = GetCell({row, col});
    // Payment hangs on the view: with no live cell here, nothing is counted or paid.
    if (!cell) return;
    // Read before the cell handles its destruction, so the tokens start where it stood whatever
    // that does to the view.
    const Vec3 from = cell->node().Position();
    cell->lastDestroyedBy = kind;
    cell->HandleOnDestroyed();
    if (oldType == GridType::Empty || !manager_) return;
    const int amount = manager_->MineUpdateCurrencyUI(ToManagerType(oldType));
    // The amount is already paid by now; without a burst only the flying tokens are missing.
    if (const auto burst = manager_->Burst()) burst->PlayFromRect(oldType, from, amount);
}

void MineGridView::PlayEffect(GridEffectType effect, Vec3 position) {
    auto pool = effectPools_.find(effect);
    if (pool == effectPools_.end()) {
        const Prefab<MineCellEffect> prefab = [effect](Node& parent) -> MineCellEffect& {
            return BuildMineCellEffect(effect, parent);
        };
        pool = effectPools_.emplace(effect, BasicPool<MineCellEffect>(prefab, *cellLayer_, 1)).first;
    }
    MineCellEffect& played = pool->second.GetInstance();
    played.node().SetPosition(position);
    // Cells made since the effect's last use were added after it, so it is moved to the end to
    // draw over them.
    played.node().SetAsLastSibling();
    played.Play();
}

void MineGridView::ApplyEffectToCell(int row, int col, GridEffectType effect) {
    if (const Ref<MineGridCell> cell = GetCell({row, col})) cell->CreateCellEffect(effect);
}

int MineGridView::GetVisualUpRowStep() const {
    // Kept at least one row short of the end so that row + 1 has an anchor: with 14 rows the
    // highest value is 12.
    const int row = std::clamp(manager_->runtime.VisibleRowStart(), 0, std::max(0, rows_ - 2));
    for (int c = 0; c < cols_; ++c) {
        const Ref<Node> here = TryGetAnchorPublic(row, c);
        const Ref<Node> below = TryGetAnchorPublic(row + 1, c);
        // Compares where two neighbouring rows really stand. BuildAnchors puts higher rows lower
        // on screen, which gives -1.
        if (here && below) return below->Position().y > here->Position().y ? 1 : -1;  // y grows upward
    }
    return 1;
}

// Expects the stream to have scrolled by one row already, since it reads the incoming row from it.
// With 14 rows and a step of -1, the view on row 5 goes to row 4, the one on row 0 is put away,
// and row 13 is filled.
void MineGridView::HandleShift_NoRebuild() {
    if (!manager_ || !manager_->runtime.IsInitialized()) return;
    const int lo = 0;
    const int hi = rows_ - 1;
    // With rows growing downward on screen, every view moves to the row above.
    const int step = GetVisualUpRowStep();
    // Collected in a new map, because re-keying in place could overwrite a neighbour that has not
    // moved yet.
    std::map<std::pair<int, int>, Ref<MineGridCell>> moved;
    for (const auto& [at, cell] : live_) {
        if (!cell) continue;
        const int row = at.first + step;
        if (row < lo || row > hi || !TryGetAnchorPublic(row, at.second)) {
            Despawn(*cell);
            continue;
        }
        Tween::Move(cell->node(), AnchorPosition(row, at.second), MoveSeconds).SetEase(Ease::Linear);
        // Row, name and key change at once while the picture is still sliding, so lookups during
        // the slide already use the new place.
        cell->row = row;
        cell->node().name = CellName(row, at.second);
        moved[{row, at.second}] = cell;
    }
    live_ = std::move(moved);
    const int edge = step <= 0 ? hi : lo;
    for (int c = 0; c < cols_; ++c) {
        const GridCellData* data = manager_->runtime.GetCell(edge, c);
        if (!data || !data->IsSolid() || data->type == GridType::Treasure || live_.contains({edge, c})) continue;
        if (TryGetAnchorPublic(edge, c)) Spawn(data->type, edge, c).SetHitPoints(data->hitPoints);
    }

    std::map<ClusterKey, Ref<MineTreasureCluster>> movedTreasures;
    for (const auto& [key, treasure] : treasureLive_) {
        if (!treasure) continue;
        const ClusterKey shifted{key.rMin + step, key.rMax + step, key.cMin, key.cMax};
        // Put away only when wholly outside: rows 0 to 1 become -1 to 0 and the view stays, while
        // -1 to 0 become -2 to -1 and it goes.
        if (shifted.rMax < lo || shifted.rMin > hi) {
            DespawnTreasure(*treasure);
            continue;
        }
        treasure->rMin = shifted.rMin, treasure->rMax = shifted.rMax;
        PlaceTreasure(*treasure, shifted, true);
        movedTreasures[shifted] = treasure;
    }
    treasureLive_ = std::move(movedTreasures);
    for (const ClusterKey& key : BuildTreasureClusters()) {
        if (treasureLive_.contains(key)) continue;
        // A treasure half out at the top is live as rows -1 to 0, but the search finds it as 0 to
        // 0. The keys differ, and the lower bound is what keeps a second view from being made.
        if (key.rMin >= treasureMinSpawnRow.x && key.rMax <= treasureMinSpawnRow.y && lo < key.rMin && key.rMax < hi)
            SpawnTreasure(key);
    }
}

void MineGridView::ShakeGridArea() {
    // Ends a shake still running, so that the new one does not take a displaced grid as its
    // resting place.
    Tween::CompleteAll(node());
    Tween::ShakePosition(node(), {10, 0, 0}, 0.2f, 30);
}

}  // namespace qs
