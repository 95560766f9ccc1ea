/*
 * Finds the open cells connected to a seed by a breadth first flood fill over the stream's window,
 * then the cells that border them. The fill leaves its result in visited_, and the collectors and
 * IsReachableCached read that without filling again, so they answer for the last ComputeReachable.
 * After the window shifts or a cell changes, the fill has to run before they do. Cells are handled
 * as flat keys, row by row, which index all the work arrays.
 */
#include "game/mine/mine_reachability.h"

#include <algorithm>
#include <array>

#include "game/mine/mine_stream.h"

namespace qs {
namespace {

/// Down, up, right, left: the order in which every walk tries the neighbours.
constexpr std::array<CellPos, 4> Neighbours = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

}  // namespace

// A null or uninitialised stream leaves the object as it was. The window's size is read only here,
// and the arrays are sized from it, so a window of another size needs a new Init.
void MineSeedReachability::Init(MineStream* stream) {
    if (!stream || !stream->IsInitialized()) return;
    stream_ = stream;
    rows_ = std::max(stream->Rows(), 1);
    cols_ = std::max(stream->Cols(), 1);
    const std::size_t cells = static_cast<std::size_t>(rows_) * cols_;
    visited_.assign(cells, 0);
    queue_.assign(cells, 0);
    reachableTemp_.reserve(128);
    destroyableTemp_.reserve(128);
}

void MineSeedReachability::SetSeed(int r, int c) {
    if (IsInitialized()) seed_ = {std::clamp(r, 0, rows_ - 1), std::clamp(c, 0, cols_ - 1)};
}

void MineSeedReachability::SetSeed() {
    if (!IsInitialized()) return;
    const int low = std::clamp(std::max(stream_->VisibleRowStart(), 0), 0, rows_ - 1);
    // With the first visible row at 4, a seed in row 9 moves to 8, while a seed in row 4 stays at
    // 4.
    seed_.row = seed_.row - 1 >= low ? std::min(seed_.row - 1, rows_ - 1) : low;
    seed_.col = std::clamp(seed_.col, 0, cols_ - 1);
}

void MineSeedReachability::HandleShift() {
    // The order matters: the fill starts from the moved seed, and the border is collected from the
    // fill.
    SetSeed();
    ComputeReachable(&reachableTemp_);
    CollectDestroyableNeighbors(destroyableTemp_);
}

bool MineSeedReachability::InBounds(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }

// A cell outside the window is not walkable, but one inside for which the stream has no data
// counts as open.
bool MineSeedReachability::IsWalkable(int r, int c) const {
    if (!IsInitialized() || !InBounds(r, c)) return false;
    const GridCellData* cell = stream_->GetCell(r, c);
    if (!cell || !cell->IsSolid()) return true;
    return cell->type == GridType::Treasure && treasureAsEmpty;
}

bool MineSeedReachability::IsLiveTreasure(int r, int c) const {
    if (!InBounds(r, c)) return false;
    const GridCellData* cell = stream_->GetCell(r, c);
    return cell && cell->type == GridType::Treasure && !cell->destroyed && cell->hitPoints > 0;
}

// A cell is marked when it is queued, not when it is taken out. Each cell therefore enters at most
// once per fill, and a queue of rows times columns cannot overflow.
bool MineSeedReachability::Push(int r, int c) {
    if (!IsWalkable(r, c) || visited_[Key(r, c)]) return false;
    visited_[Key(r, c)] = 1;
    queue_[qTail_++] = Key(r, c);
    return true;
}

void MineSeedReachability::ComputeReachable(std::vector<CellPos>* out) {
    if (out) out->clear();
    if (!IsInitialized()) return;
    std::ranges::fill(visited_, 0);
    qHead_ = qTail_ = 0;

    // Stops at the first cell it manages to queue, so a fallback starts the fill from a single
    // place.
    const auto firstOpenIn = [&](int fromRow, int toRow) {
        for (int r = fromRow; r <= toRow; ++r) {
            for (int c = 0; c < cols_; ++c) {
                if (Push(r, c)) return true;
            }
        }
        return false;
    };
    // A seed in rock may still border several separate spaces; each open neighbour becomes a
    // start, and the fill covers them all.
    if (!Push(seed_.row, seed_.col)) {
        for (const CellPos step : Neighbours) Push(seed_.row + step.row, seed_.col + step.col);
    }
    if (qTail_ == 0 && !firstOpenIn(seed_.row, seed_.row)) {
        // The visible rows are clamped and put in order, so the scan stays inside the window
        // whatever the stream reports.
        const int a = std::clamp(stream_->VisibleRowStart(), 0, rows_ - 1);
        const int b = std::clamp(stream_->VisibleRowEnd(), 0, rows_ - 1);
        if (!firstOpenIn(std::min(a, b), std::max(a, b))) firstOpenIn(0, rows_ - 1);
    }

    while (qHead_ < qTail_) {
        const int key = queue_[qHead_++];
        // Undoes Key: with 6 columns, key 20 is row 3, column 2, as 3 * 6 + 2 = 20.
        const CellPos at{key / cols_, key % cols_};
        if (out) out->push_back(at);
        for (const CellPos step : Neighbours) Push(at.row + step.row, at.col + step.col);
    }
}

void MineSeedReachability::CollectDestroyableNeighbors(std::vector<CellPos>& out) const {
    out.clear();
    if (!IsInitialized()) return;
    // A rock cell can border several open ones; this keeps it from being listed more than once.
    std::vector<char> added(visited_.size(), 0);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            if (!visited_[Key(r, c)]) continue;
            for (const CellPos step : Neighbours) {
                const int nr = r + step.row, nc = c + step.col;
                if (!IsStone(nr, nc) || added[Key(nr, nc)]) continue;
                added[Key(nr, nc)] = 1;
                out.push_back({nr, nc});
            }
        }
    }
}

// The first cell must lie in the window, as it indexes the arrays unchecked. A cluster already
// walked returns at once, so touching it from many sides costs nothing more.
void MineSeedReachability::AddCluster(int r, int c, std::vector<char>& marked, std::vector<char>& seen,
                                      std::vector<CellPos>& out) const {
    if (marked[Key(r, c)]) return;
    marked[Key(r, c)] = 1;
    std::vector<CellPos> queue{{r, c}};
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const CellPos at = queue[head];
        // marked stops a cell from being queued twice, while seen, shared with the caller, keeps
        // it from being listed twice.
        if (!seen[Key(at.row, at.col)]) {
            seen[Key(at.row, at.col)] = 1;
            out.push_back(at);
        }
        for (const CellPos step : Neighbours) {
            const int nr = at.row + step.row, nc = at.col + step.col;
            if (!InBounds(nr, nc) || marked[Key(nr, nc)] || !IsLiveTreasure(nr, nc)) continue;
            marked[Key(nr, nc)] = 1;
            queue.push_back({nr, nc});
        }
    }
}

void MineSeedReachability::CollectInteractableTargetsClusterAware(std::vector<CellPos>& out) const {
    out.clear();
    if (!IsInitialized()) return;
    std::vector<char> marked(visited_.size(), 0);
    std::vector<char> seen(visited_.size(), 0);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            if (!visited_[Key(r, c)]) continue;
            // Only matters when treasure counts as open ground, as the fill can then stand on it.
            // Otherwise treasure is met as a neighbour below.
            if (IsLiveTreasure(r, c)) AddCluster(r, c, marked, seen, out);
            for (const CellPos step : Neighbours) {
                const int nr = r + step.row, nc = c + step.col;
                if (!InBounds(nr, nc)) continue;
                if (IsLiveTreasure(nr, nc)) {
                    AddCluster(nr, nc, marked, seen, out);
                } else if (!IsWalkable(nr, nc) && !seen[Key(nr, nc)]) {
                    // Plain rock is listed cell by cell, without spreading to the rock behind it.
                    seen[Key(nr, nc)] = 1;
                    out.push_back({nr, nc});
                }
            }
        }
    }
}

// Runs a new fill, so the cached answers change too. The returned list is overwritten by the next
// call and by HandleShift.
const std::vector<CellPos>& MineSeedReachability::GetReachable() {
    ComputeReachable(&reachableTemp_);
    return reachableTemp_;
}

// Does not fill again; it uses the last fill, and is empty if there was none.
const std::vector<CellPos>& MineSeedReachability::GetDestroyableNeighbors() {
    CollectDestroyableNeighbors(destroyableTemp_);
    return destroyableTemp_;
}

void MineSeedReachability::ComputeReachableAndDestroyables(std::vector<CellPos>& reachable,
                                                           std::vector<CellPos>& destroyable) {
    ComputeReachable(&reachable);
    CollectDestroyableNeighbors(destroyable);
}

bool MineSeedReachability::IsReachableCached(int r, int c) const {
    return IsInitialized() && InBounds(r, c) && visited_[Key(r, c)];
}

// Looks only at the list it is given, not at the last fill.
bool MineSeedReachability::HasReachableAtRow(int targetRow, const std::vector<CellPos>& cells) const {
    return IsInitialized() && std::ranges::any_of(cells, [&](CellPos at) { return at.row == targetRow; });
}

}  // namespace qs
