#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/json_record.h"
#include "game/mine/mine_cycle_order.h"

namespace qs {

/// The kind of a mine cell. The numbers are stored.
enum class GridType { Empty, SingleBlock, DoubleBlock, Coal, Gem, Ruby, Dynamite, Drill, Treasure, Axe };
BOOST_DESCRIBE_ENUM(GridType, Empty, SingleBlock, DoubleBlock, Coal, Gem, Ruby, Dynamite, Drill, Treasure, Axe)

struct CellSize {
    int x = 1;
    int y = 1;
    bool operator==(const CellSize&) const = default;
};

struct GridCellData {
    GridType type = GridType::Empty;
    /// A cell at 0 or fewer is gone.
    int hitPoints = 1;
    bool destroyed = false;
    CellSize size;

    /// Not dug out, and not empty space.
    bool IsSolid() const { return type != GridType::Empty && !destroyed && hitPoints > 0; }
    bool operator==(const GridCellData&) const = default;
};

/// The one cell that every lookup outside the authored rock gives.
const GridCellData& EmptyCell();

/// One authored block of rock: its cells row by row, `cells[y * width + x]`.
struct MineBlock {
    int width = 6;
    int height = 0;
    std::vector<GridCellData> cells;
};

/// A block is written as `{"rows": ["##c.##", ...]}`, a text for each row and a letter for each cell: '.' empty,
/// '#' stone, 'H' hard stone (two hits), 'c' coal, 'g' gem, 'r' ruby, 'x' dynamite, 'd' drill, '$' treasure and
/// 'p' pickaxe.
template <>
struct JsonConverter<MineBlock> {
    static void Read(const Json& json, MineBlock& out, JsonStyle style);
    static Json Write(const MineBlock& value, JsonStyle style);
};

std::optional<GridType> GridTypeOfLetter(char letter);
char LetterOf(GridType type);

/// The rock of the mine and the window of it that the player sees.
struct MineStreamSettings {
    int rows = 18;
    int cols = 6;
    int visibleRowStart = 5;
    int visibleRowEnd = 12;
    /// The recurring blocks repeat for ever; without it they run once.
    bool loopStream = true;
    /// Orders the cycles. Stored mines depend on it, as on the blocks and weights.
    int randomSeed = 12345;
    /// Indexed like the blocks; 1 where it is missing or below 2.
    std::vector<int> sourceWeights;
    /// The first opens the stream once; the others repeat, each cycle in its own order.
    std::vector<MineBlock> sources;
};
BOOST_DESCRIBE_STRUCT(MineStreamSettings, (),
                      (rows, cols, visibleRowStart, visibleRowEnd, loopStream, randomSeed, sourceWeights, sources))

/// An endless column of rock built from authored blocks and one seed, with a window of `rows` x `cols` cells over it.
/// Window row r shows stream row r + `BaseStreamRow()`, which only grows and is the depth in metres. What the player
/// changed lives in an overlay over the window and moves with it; the rock itself is never stored.
class MineStream {
public:
    static constexpr int StartRow = 4;

    explicit MineStream(const MineStreamSettings& settings = {});

    /// Makes the window stand at the start, with nothing changed.
    void Init();
    bool IsInitialized() const { return initialized_; }

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int VisibleRowStart() const { return settings_.visibleRowStart; }
    int VisibleRowEnd() const { return settings_.visibleRowEnd; }
    /// Nothing in the game asks yet.
    int VisibleRowCount() const;
    int BaseStreamRow() const { return baseStreamRow_; }
    bool Bounds(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }

    /// None before `Init` and outside the window. Reading drops an edit left behind by a shift.
    const GridCellData* GetCell(int r, int c, bool includeOverlay = true);
    /// Nothing in the game calls it yet: the grid asks `GetCell`.
    const GridCellData* GetCellRuntime(int r, int c) { return GetCell(r, c, true); }

    /// Stores a copy, or clears the edit when given none.
    void SetOverlayCell(int r, int c, const GridCellData* data);
    void SetOverlayEmpty(int r, int c);
    /// One hit of at least 1; a cell of window row 0 that it empties moves the window one row deeper.
    void DamageCellAt(int r, int c, int damage);
    /// Raises nothing.
    void ClearOverlayAll();

    void ShiftUpOneRow();
    void ShiftUpRows(int count);

    /// Positions in the list of recurring blocks, in the order that cycle shows them; a cycle never opens with the
    /// block that closed the one before, as that was ordered.
    std::vector<int> BuildWeightedShuffleOrderForCycle(int cycle) const;
    std::vector<int> BuildWeightedShuffleOrderForCycle_NoCrossCheck(int cycle) const;
    int GetWeightSafe(int sourceIndex) const;
    const GridCellData& ReadFromSO(int sourceIndex, int localRow, int c) const;

    /// After every edit, with the cell now stored there (none when it was cleared).
    std::function<void(int r, int c, const GridCellData* cell)> onCellChanged;
    /// After every shift, once.
    std::function<void()> onShiftPerformed;

private:
    struct OverlayEntry {
        std::optional<GridCellData> cell;
        /// The stream row it was written for.
        int tag = -1;
    };

    void BuildPhaseMeta();
    void EnsureOverlayArray();
    OverlayEntry& Entry(int r, int c) { return overlay_[r * cols_ + c]; }
    void Store(int r, int c, std::optional<GridCellData> cell);
    void MoveOverlayUp(int count);

    MineStreamSettings settings_;
    int rows_ = 1;
    int cols_ = 1;
    bool initialized_ = false;
    int baseStreamRow_ = StartRow;
    int firstRows_ = 0;
    std::vector<int> recurIndices_;
    std::vector<int> recurHeights_;
    int recurCycleRows_ = 0;
    std::vector<OverlayEntry> overlay_;
    bool overlayReady_ = false;
    /// Orders already worked out, which every lookup needs.
    mutable std::map<int, std::vector<int>> orders_;
};

/// ((a mod m) + m) mod m.
int PositiveMod(int a, int m);

}  // namespace qs
