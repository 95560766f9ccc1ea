/*
 * Works out the rock of the mine on demand and keeps the player's edits over it. A lookup turns
 * the window row into a stream row and returns an edit tagged with that row; failing that, it
 * reads the opening block, or finds the cycle, the block in that cycle's order and the row inside
 * it. Edits pass through `Store`, which tags them and raises `onCellChanged`, while a shift moves
 * the base row and the overlay together. `Init` must come before lookups, as it sets the window
 * size and the block tables.
 */
#include "game/mine/mine_stream.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace qs {
namespace {

struct MineBlockRows {
    std::vector<std::string> rows;
};
BOOST_DESCRIBE_STRUCT(MineBlockRows, (), (rows))

/// Multiplies as 32-bit arithmetic wraps.
std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    // Signed overflow is undefined in C++, while unsigned arithmetic wraps. With `CycleSeedFactor`
    // this matters from cycle 14 on: 2246736562 no longer fits and becomes -2048230734.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

constexpr std::int32_t CycleSeedFactor = 160481183;

}  // namespace

const GridCellData& EmptyCell() {
    static const GridCellData empty{.type = GridType::Empty, .hitPoints = 0, .destroyed = true};
    return empty;
}

// The second step lifts a negative remainder: for -1 and 5, -1 + 5 gives 4. `m` must be above 0.
int PositiveMod(int a, int m) { return ((a % m) + m) % m; }

std::optional<GridType> GridTypeOfLetter(char letter) {
    switch (letter) {
        case '.': return GridType::Empty;
        case '#': return GridType::SingleBlock;
        case 'H': return GridType::DoubleBlock;
        case 'c': return GridType::Coal;
        case 'g': return GridType::Gem;
        case 'r': return GridType::Ruby;
        case 'x': return GridType::Dynamite;
        case 'd': return GridType::Drill;
        case '$': return GridType::Treasure;
        case 'p': return GridType::Axe;
        default: return std::nullopt;
    }
}

char LetterOf(GridType type) {
    // Has to list the same letters as `GridTypeOfLetter`: a type missing here would be written as
    // '?', which `Read` refuses.
    for (const char letter : std::string_view(".#Hcgrxd$p")) {
        if (GridTypeOfLetter(letter) == type) return letter;
    }
    return '?';
}

void JsonConverter<MineBlock>::Read(const Json& json, MineBlock& out, JsonStyle style) {
    MineBlockRows rows;
    FromJson(json, rows, style);
    out = {.width = rows.rows.empty() ? 0 : static_cast<int>(rows.rows.front().size()),
           .height = static_cast<int>(rows.rows.size())};
    out.cells.reserve(static_cast<std::size_t>(out.width) * out.height);
    for (const std::string& row : rows.rows) {
        if (static_cast<int>(row.size()) != out.width)
            throw JsonError("rows: \"" + row + "\" is not " + std::to_string(out.width) + " wide");
        for (const char letter : row) {
            const auto type = GridTypeOfLetter(letter);
            if (!type) throw JsonError(std::string("rows: no cell is written '") + letter + "'");
            // Hit points are not in the text but follow from the letter. Even '.' gets 1, yet it
            // is not solid, because `IsSolid` checks the type first.
            out.cells.push_back({.type = *type, .hitPoints = *type == GridType::DoubleBlock ? 2 : 1});
        }
    }
}

Json JsonConverter<MineBlock>::Write(const MineBlock& value, JsonStyle style) {
    MineBlockRows rows;
    for (int y = 0; y < value.height; ++y) {
        std::string& row = rows.rows.emplace_back();
        for (int x = 0; x < value.width; ++x) row += LetterOf(value.cells.at(y * value.width + x).type);
    }
    return ToJson(rows, style);
}

// The stream

MineStream::MineStream(const MineStreamSettings& settings) : settings_(settings) {}

void MineStream::Init() {
    rows_ = std::max(settings_.rows, 1);
    cols_ = std::max(settings_.cols, 1);
    BuildPhaseMeta();
    overlayReady_ = false;
    EnsureOverlayArray();
    baseStreamRow_ = StartRow;
    initialized_ = true;
}

int MineStream::VisibleRowCount() const { return std::max(settings_.visibleRowEnd - settings_.visibleRowStart + 1, 0); }

void MineStream::BuildPhaseMeta() {
    recurIndices_.clear();
    recurHeights_.clear();
    firstRows_ = 0;
    recurCycleRows_ = 0;
    orders_.clear();
    if (settings_.sources.empty()) return;
    if (settings_.sources[0].width != cols_)
        Log::Warning("[MineStreamRuntime] SO0 width {} != cols {}", settings_.sources[0].width, cols_);
    firstRows_ = std::max(settings_.sources[0].height, 0);
    for (int i = 1; i < static_cast<int>(settings_.sources.size()); ++i) {
        const MineBlock& block = settings_.sources[i];
        if (block.width != cols_) Log::Warning("[MineStreamRuntime] SO{} width {} != cols {}", i, block.width, cols_);
        // A block without rows is left out, so each position in the two lists adds at least one
        // row to the cycle.
        if (block.height < 1) continue;
        recurIndices_.push_back(i);
        recurHeights_.push_back(block.height);
        recurCycleRows_ += block.height;
    }
}

const GridCellData& MineStream::ReadFromSO(int sourceIndex, int localRow, int c) const {
    if (sourceIndex < 0 || sourceIndex >= static_cast<int>(settings_.sources.size())) return EmptyCell();
    const MineBlock& block = settings_.sources[sourceIndex];
    if (block.cells.empty()) return EmptyCell();
    const int w = std::max(block.width, 1);
    const int h = std::max(block.height, 1);
    // Clamping lets a block of the wrong width still be read: a narrower one repeats its last
    // column, and a wider one is cut off at the window's edge.
    const std::size_t index = static_cast<std::size_t>(std::clamp(localRow, 0, h - 1)) * w + std::clamp(c, 0, w - 1);
    return index < block.cells.size() ? block.cells[index] : EmptyCell();
}

int MineStream::GetWeightSafe(int sourceIndex) const {
    const auto& weights = settings_.sourceWeights;
    if (sourceIndex < 0 || sourceIndex >= static_cast<int>(weights.size())) return 1;
    return weights[sourceIndex] >= 2 ? weights[sourceIndex] : 1;
}

std::vector<int> MineStream::BuildWeightedShuffleOrderForCycle_NoCrossCheck(int cycle) const {
    if (const auto known = orders_.find(cycle); known != orders_.end()) return known->second;
    std::vector<CycleKey> pairs;
    // Each cycle gets its own seed, so its order can be worked out directly, without going through
    // the cycles before it.
    SubtractiveRandom random(settings_.randomSeed ^ WrapMul(cycle, CycleSeedFactor));
    for (int p = 0; p < static_cast<int>(recurIndices_.size()); ++p) {
        const int weight = GetWeightSafe(recurIndices_[p]);
        double u = random.NextDouble();
        // The logarithm of 0 is infinite, so a zero draw is nudged up to keep the key finite.
        if (u <= 0) u = 0.000001;
        // A larger weight shrinks the key: a draw of 0.5 gives about 0.693 at weight 1 and 0.231
        // at weight 3.
        pairs.push_back({static_cast<float>(-std::log(u) / weight), p});
    }
    SortCycleKeys(pairs);
    std::vector<int> order;
    for (const CycleKey& pair : pairs) order.push_back(pair.position);
    // Bounds the cache. Dropping orders costs only time, as the same cycle yields the same order
    // again, and callers hold copies.
    if (orders_.size() > 256) orders_.clear();
    orders_.emplace(cycle, order);
    return order;
}

std::vector<int> MineStream::BuildWeightedShuffleOrderForCycle(int cycle) const {
    std::vector<int> order = BuildWeightedShuffleOrderForCycle_NoCrossCheck(cycle);
    // Compares with the previous order before its own swap, which avoids a chain of checks back to
    // cycle 0. If cycle 4 was drawn as 0, 2, 1 and cycle 5 as 1, 0, 2, cycle 5 becomes 0, 1, 2.
    if (cycle >= 1 && order.size() >= 2 &&
        order.front() == BuildWeightedShuffleOrderForCycle_NoCrossCheck(cycle - 1).back())
        std::swap(order[0], order[1]);
    return order;
}

const GridCellData* MineStream::GetCell(int r, int c, bool includeOverlay) {
    if (!initialized_ || !Bounds(r, c)) return nullptr;
    const int s = r + baseStreamRow_;
    if (includeOverlay && overlayReady_) {
        OverlayEntry& entry = Entry(r, c);
        if (entry.cell) {
            if (entry.tag == s) return &*entry.cell;
            entry = {};
        }
    }
    if (s < firstRows_) return &ReadFromSO(0, s, c);
    if (recurCycleRows_ < 1) return &EmptyCell();
    const int x = s - firstRows_;
    const int n = recurCycleRows_;
    int cycle = 0;
    int local = 0;
    if (settings_.loopStream) {
        cycle = x / n;
        local = PositiveMod(x, n);
    } else {
        if (x >= n) return &EmptyCell();
        local = std::clamp(x, 0, n - 1);
    }
    int total = 0;
    // Walks the blocks until their heights pass `local`. With 10 opening rows and a cycle of 20,
    // stream row 57 is row 7 of cycle 2; if the heights run 5, 8, 7, that is row 2 of the second
    // block.
    for (const int p : BuildWeightedShuffleOrderForCycle(cycle)) {
        const int h = recurHeights_[p];
        if (local < total + h) return &ReadFromSO(recurIndices_[p], local - total, c);
        total += h;
    }
    return &EmptyCell();
}

// Edits

void MineStream::EnsureOverlayArray() {
    if (overlay_.size() != static_cast<std::size_t>(rows_) * cols_)
        overlay_.assign(static_cast<std::size_t>(rows_) * cols_, {});
    overlayReady_ = true;
}

void MineStream::Store(int r, int c, std::optional<GridCellData> cell) {
    if (!Bounds(r, c)) return;
    EnsureOverlayArray();
    OverlayEntry& entry = Entry(r, c);
    entry.cell = std::move(cell);
    entry.tag = entry.cell ? r + baseStreamRow_ : -1;
    // Raised once the entry is complete. The pointer leads into the overlay, so a handler must
    // copy the cell if it needs it after a later edit or shift.
    if (onCellChanged) onCellChanged(r, c, entry.cell ? &*entry.cell : nullptr);
}

void MineStream::SetOverlayCell(int r, int c, const GridCellData* data) {
    Store(r, c, data ? std::optional(*data) : std::nullopt);
}

void MineStream::SetOverlayEmpty(int r, int c) {
    Store(r, c, GridCellData{.type = GridType::Empty, .hitPoints = 0, .destroyed = true});
}

void MineStream::DamageCellAt(int r, int c, int damage) {
    if (!Bounds(r, c)) return;
    EnsureOverlayArray();
    GridCellData cell;
    if (const OverlayEntry& entry = Entry(r, c); entry.cell) {
        cell = *entry.cell;
    } else {
        const GridCellData* stream = GetCell(r, c, false);
        cell = stream ? *stream : EmptyCell();
    }
    if (!cell.destroyed && cell.hitPoints > 0) {
        // Hard stone with 2 hit points keeps its type after a hit of 1 and turns empty on the
        // second; a damage of 0 or less counts as 1.
        damage = std::max(damage, 1);
        const int before = cell.hitPoints;
        cell.hitPoints = std::max(before - damage, 0);
        if (damage >= before) {
            cell.type = GridType::Empty;
            cell.destroyed = true;
        }
    }
    Store(r, c, cell);
    // Must follow the store: after the shift, the same window row stands for the next stream row,
    // and the edit would land on the wrong cell.
    if (r == 0 && !cell.IsSolid()) ShiftUpOneRow();
}

void MineStream::ClearOverlayAll() {
    for (OverlayEntry& entry : overlay_) entry = {};
}

void MineStream::MoveOverlayUp(int count) {
    for (int r = 0; r < rows_; ++r) {
        // Going from the top down, each row is read before it is overwritten. The tags need no
        // change, because the window row falls by as much as the base row has grown.
        for (int c = 0; c < cols_; ++c) Entry(r, c) = r + count < rows_ ? Entry(r + count, c) : OverlayEntry{};
    }
}

void MineStream::ShiftUpOneRow() { ShiftUpRows(1); }

void MineStream::ShiftUpRows(int count) {
    if (count < 1) return;
    baseStreamRow_ += count;
    // A jump longer than the window just empties the overlay, while the base row still moves by
    // the full count.
    if (overlayReady_) MoveOverlayUp(std::min(count, rows_));
    if (onShiftPerformed) onShiftPerformed();
}

}  // namespace qs
