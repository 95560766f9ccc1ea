#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "game/mine/mine_reachability.h"
#include "game/mine/mine_save.h"
#include "game/mine/mine_stream.h"
#include "game/mine/treasure_save.h"

namespace qs {

/// The tools; each one's stock is the currency of its name.
enum class ToolKind { Dynamite, Pickaxe, Drill };
BOOST_DESCRIBE_ENUM(ToolKind, Dynamite, Pickaxe, Drill)

enum class GridEffectType { None, Dust, Crack, Explosion, SwordAttack };

/// What a destroyed cell pays, by the manager's numbering: 1 coal, 2 ruby, 3 gem, 4 dynamite, 5 pickaxe, 6 drill and
/// 0 for nothing.
int ToManagerType(GridType type);
/// Rolls what a destroyed cell of that number pays, and counts the ore.
int RollCellReward(int kind, DestroyedCountsState& counts);

/// What flies from a destroyed cell.
enum class TokenKind { Coal, Ruby, Gem, Dynamite, Drill, Pickaxe };
BOOST_DESCRIBE_ENUM(TokenKind, Coal, Ruby, Gem, Dynamite, Drill, Pickaxe)

struct DropRule {
    GridType sourceType = GridType::Empty;
    TokenKind tokenKind = TokenKind::Coal;
    std::array<int, 2> amountRange{1, 1};
};
BOOST_DESCRIBE_STRUCT(DropRule, (), (sourceType, tokenKind, amountRange))

/// How the tokens of a destroyed cell fly, and whether their landing pays.
struct CurrencyBurstSettings {
    /// With it off, the mine pays nothing.
    bool awardOnArrive = true;
    int maxVisualPerBurst = 10;
    float spawnRadius = 80;
    float scaleInDuration = 0.15f;
    float flyDuration = 0.6f;
    float perItemDelay = 0.04f;
    /// The first rule of a type wins; without one, ore and tools fly as themselves.
    std::vector<DropRule> dropRules;
};
BOOST_DESCRIBE_STRUCT(CurrencyBurstSettings, (),
                      (awardOnArrive, maxVisualPerBurst, spawnRadius, scaleInDuration, flyDuration, perItemDelay,
                       dropRules))

struct BurstKind {
    TokenKind kind;
    int min;
    int max;
};

/// None for a type that flies nothing (treasure, unless a rule names it).
std::optional<BurstKind> ResolveBurstKind(GridType type, const CurrencyBurstSettings& settings);
/// How many tokens show an amount: never more than the burst allows or the range's top.
int BurstTokenCount(int amount, const BurstKind& kind, const CurrencyBurstSettings& settings);

/// The cells a tool hits, as offsets from where it lands. Empty means the landing cell alone.
struct ToolPattern {
    std::vector<std::array<int, 2>> offsets;
};
BOOST_DESCRIBE_STRUCT(ToolPattern, (), (offsets))

/// The drill always strikes up from this window row, the last visible one.
inline constexpr int DrillRow = 12;

/// The pattern's cells from the origin that lie in the window, in order; the drill's origin is always on `DrillRow`.
std::vector<CellPos> BuildCellsForTool(ToolKind kind, const ToolPattern& pattern, int row, int col, int rows, int cols);
/// Keeps the cells of the visible rows.
void KeepVisibleRows(std::vector<CellPos>& cells, const MineStream& stream);

/// What a released tool does.
enum class ToolOutcome { Nothing, BlankCells, DarkSpaces, Act };

struct ToolPlan {
    ToolOutcome outcome = ToolOutcome::Nothing;
    std::vector<CellPos> targets;
};

/// Whether and where a tool released on (row, col) strikes. A pickaxe hits only the rock bordering the dug area, and
/// says why when it has nothing there; dynamite and the drill ignore reach and hit points but spare treasure.
ToolPlan PlanToolUse(ToolKind kind, const ToolPattern& pattern, int row, int col, MineStream& stream,
                     MineSeedReachability* reachability);

/// "Cannot use on blank cells!" or "Cannot use on dark spaces!".
std::string ToolRefusalText(ToolOutcome outcome);

/// The Mine fund's share of the current hundred metres, as a whole percentage.
int FundProgress(int depth);
/// "12m".
std::string DepthText(int baseStreamRow);
/// "Unlocks at:\nTimeline 2, Era 3" for era index 7.
std::string LockedText(int unlockEraIndex);
/// The treasure's bundle: each of coal, rubies and gems that it holds, with its picture.
std::string TreasureBundleText(const TreasureReward& reward);

/// The rows of a treasure that the window shows: how many, and how far their middle lies below the middle of the
/// whole treasure, in cells. A treasure that the window does not show at all counts as whole, as nothing of it is seen.
struct ShownRows {
    int count = 0;
    float offset = 0;
};
ShownRows ShownRowsOf(int rMin, int rMax, int visibleStart, int visibleEnd);

}  // namespace qs
