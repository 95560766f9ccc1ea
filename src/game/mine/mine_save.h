#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "game/mine/mine_reachability.h"
#include "game/mine/mine_stream.h"

namespace qs {

struct CurrencyProgression;

/// One changed cell of the window.
struct MineCellDTO {
    int r = 0;
    int c = 0;
    GridType type = GridType::Empty;
    int hp = 0;
    bool destroyed = false;
    int sx = 1;
    int sy = 1;
};
BOOST_DESCRIBE_STRUCT(MineCellDTO, (), (r, c, type, hp, destroyed, sx, sy))

/// Only what the player changed: the depth, the seed and the cells that differ from the rock.
struct MineSaveData {
    int version = 1;
    int rows = 0;
    int cols = 0;
    int baseStreamRow = 0;
    int seedR = 0;
    int seedC = 0;
    /// Written as 0 and never read: the tools are currencies.
    int dynamite = 0;
    int pickaxe = 0;
    int drill = 0;
    std::vector<MineCellDTO> overlay;
};
BOOST_DESCRIBE_STRUCT(MineSaveData, (),
                      (version, rows, cols, baseStreamRow, seedR, seedC, dynamite, pickaxe, drill, overlay))

/// Ore cells dug out. The pickaxe and treasure counts only travel with the save.
struct DestroyedCountsState {
    int coal = 0;
    int ruby = 0;
    int gem = 0;
    int pickaxe = 0;
    int treasure = 0;
    bool operator==(const DestroyedCountsState&) const = default;
};
BOOST_DESCRIBE_STRUCT(DestroyedCountsState, (), (coal, ruby, gem, pickaxe, treasure))

/// Exactly one is none, or their type, hit points, destroyed flag or size differ.
bool Different(const GridCellData* a, const GridCellData* b);

MineSaveData BuildMineSaveData(MineStream& stream, const MineSeedReachability* reachability);
/// Moves the window down to the stored depth (never up), replays the stored cells and the seed.
void ApplyMineSaveData(const MineSaveData& record, MineStream& stream, MineSeedReachability* reachability);
/// When nothing can be reached from the seed, moves it to the first open visible cell, else to the visible middle.
void ReseedWhenNothingIsReachable(MineStream& stream, MineSeedReachability& reachability);

/// Keeps the mine, its ore counts and the cursors of its two progressions from one launch to the next.
class MineSaveSystem {
public:
    static constexpr const char* RecordKey = "MineSave_V1";
    static constexpr const char* CountsKey = "MiningDestroyedCounts";
    /// Followed by the progression's name.
    static constexpr const char* CursorKey = "MiningCellCursor";

    struct Parts {
        MineStream* runtime = nullptr;
        MineSeedReachability* reachability = nullptr;
        DestroyedCountsState* counts = nullptr;
        CurrencyProgression* singleCell = nullptr;
        CurrencyProgression* treasure = nullptr;
    };

    void Init(const Parts& parts) { parts_ = parts; }
    /// All four records, then a flush. Nothing while loading, which would store a half-restored mine.
    void SaveNow();
    /// Restores the mine, the counts and the cursors; false, and nothing changed, without a readable mine record.
    bool LoadNow();
    /// For tools and testers; nothing in the game calls it.
    void ClearSave();

private:
    Parts parts_;
    bool loading_ = false;
};

}  // namespace qs
