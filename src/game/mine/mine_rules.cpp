/*
 * Holds the mine's rules apart from its views: what a broken cell yields, how many tokens a burst
 * shows, which cells a tool reaches and the texts that go with them. PlanToolUse ties the tool
 * part together: it builds the cells from the pattern, trims them to the visible rows, checks a
 * pickaxe against the reachability fill and then decides whether the tool acts. It changes no cell
 * itself, but it does refresh the fill held by the reachability object.
 */
#include "game/mine/mine_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "game/core/util/texts.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

// RollCellReward switches on the same numbers, so the two have to change together. Types without a
// number give 0, which yields nothing there.
int ToManagerType(GridType type) {
    switch (type) {
        case GridType::Coal: return 1;
        case GridType::Ruby: return 2;
        case GridType::Gem: return 3;
        case GridType::Dynamite: return 4;
        case GridType::Axe: return 5;
        case GridType::Drill: return 6;
        default: return 0;
    }
}

// Kinds 1 to 3 are counted and then rolled, 5 is rolled without being counted, and 4 and 6 give
// exactly one.
int RollCellReward(int kind, DestroyedCountsState& counts) {
    switch (kind) {
        case 1: ++counts.coal; break;
        case 2: ++counts.ruby; break;
        case 3: ++counts.gem; break;
        case 4:
        case 6: return 1;
        case 5: break;
        default: return 0;
    }
    return Random::Range(1, 4);
}

std::optional<BurstKind> ResolveBurstKind(GridType type, const CurrencyBurstSettings& settings) {
    const auto rule = std::ranges::find(settings.dropRules, type, &DropRule::sourceType);
    if (rule != settings.dropRules.end()) {
        // Forces a usable range: 0 to 0 becomes 1 to 1, and 3 to 2 becomes 3 to 3. The limit per
        // burst is not applied to a rule here, but in BurstTokenCount.
        const int min = std::max(rule->amountRange[0], 1);
        return BurstKind{rule->tokenKind, min, std::max(rule->amountRange[1], min)};
    }
    const int max = std::max(settings.maxVisualPerBurst, 1);
    switch (type) {
        case GridType::Coal: return BurstKind{TokenKind::Coal, 1, max};
        case GridType::Gem: return BurstKind{TokenKind::Gem, 1, max};
        case GridType::Ruby: return BurstKind{TokenKind::Ruby, 1, max};
        case GridType::Dynamite: return BurstKind{TokenKind::Dynamite, 1, max};
        case GridType::Drill: return BurstKind{TokenKind::Drill, 1, max};
        case GridType::Axe: return BurstKind{TokenKind::Pickaxe, 1, max};
        default: return std::nullopt;
    }
}

// The smallest limit wins: an amount of 10 with a burst limit of 6 and a kind maximum of 4 shows
// 4. An amount of 0 stays 0, as the kind's minimum is not used.
int BurstTokenCount(int amount, const BurstKind& kind, const CurrencyBurstSettings& settings) {
    if (settings.maxVisualPerBurst < 1) return 0;
    return std::min({amount, settings.maxVisualPerBurst, std::max(kind.max, 1)});
}

std::vector<CellPos> BuildCellsForTool(ToolKind kind, const ToolPattern& pattern, int row, int col, int rows,
                                       int cols) {
    // The drill ignores the row aimed at; only the column counts.
    if (kind == ToolKind::Drill) row = DrillRow;
    const auto inWindow = [&](int r, int c) { return r >= 0 && r < rows && c >= 0 && c < cols; };
    std::vector<CellPos> cells;
    if (pattern.offsets.empty()) {
        if (inWindow(row, col)) cells.push_back({row, col});
        return cells;
    }
    // The aimed cell is included only if the pattern lists a zero offset. Aimed at row 5, an
    // offset of 1 row and 0 columns hits row 6, and cells off the window are dropped.
    for (const auto& [dr, dc] : pattern.offsets) {
        if (inWindow(row + dr, col + dc)) cells.push_back({row + dr, col + dc});
    }
    return cells;
}

// Both the first and the last visible row are kept.
void KeepVisibleRows(std::vector<CellPos>& cells, const MineStream& stream) {
    std::erase_if(cells,
                  [&](CellPos at) { return at.row < stream.VisibleRowStart() || at.row > stream.VisibleRowEnd(); });
}

ToolPlan PlanToolUse(ToolKind kind, const ToolPattern& pattern, int row, int col, MineStream& stream,
                     MineSeedReachability* reachability) {
    ToolPlan plan;
    // Aiming outside the visible rows gives a plan with no targets and the default outcome.
    if (row < stream.VisibleRowStart() || row > stream.VisibleRowEnd()) return plan;
    plan.targets = BuildCellsForTool(kind, pattern, row, col, stream.Rows(), stream.Cols());
    // Dynamite keeps the cells of its pattern that lie in the window but out of sight.
    if (kind != ToolKind::Dynamite) KeepVisibleRows(plan.targets, stream);
    const auto typeAt = [&](CellPos at) {
        const GridCellData* cell = stream.GetCell(at.row, at.col);
        return cell ? cell->type : GridType::Empty;
    };

    if (kind == ToolKind::Pickaxe && reachability && reachability->IsInitialized()) {
        // Both this and onOpenGround have to be worked out before the targets are cut down, as
        // they explain why none was left.
        const bool onTreasure =
            std::ranges::any_of(plan.targets, [&](CellPos at) { return typeAt(at) == GridType::Treasure; });
        std::vector<CellPos> reachable, destroyable;
        // This call also renews the fill that IsReachableCached reads just below, so it has to
        // come first.
        reachability->ComputeReachableAndDestroyables(reachable, destroyable);
        const bool onOpenGround = std::ranges::any_of(
            plan.targets, [&](CellPos at) { return reachability->IsReachableCached(at.row, at.col); });
        const bool hadTargets = !plan.targets.empty();
        std::erase_if(plan.targets,
                      [&](CellPos at) { return std::ranges::find(destroyable, at) == destroyable.end(); });
        if (hadTargets && plan.targets.empty()) {
            // When every target was dropped, open ground that was reached gives the blank message
            // and anything else the dark one. With treasure among the targets the outcome stays at
            // its default.
            if (!onTreasure) plan.outcome = onOpenGround ? ToolOutcome::BlankCells : ToolOutcome::DarkSpaces;
            return plan;
        }
    }

    const auto canHit = [&](CellPos at) {
        const GridCellData* cell = stream.GetCell(at.row, at.col);
        if (!cell) return false;
        if (kind == ToolKind::Pickaxe) return cell->IsSolid();
        // Treasure does not count as a hit for the drill or dynamite, though it stays in the
        // target list. One cell that can be hit is enough to act.
        return cell->IsSolid() && cell->type != GridType::Treasure;
    };
    if (std::ranges::any_of(plan.targets, canHit)) plan.outcome = ToolOutcome::Act;
    return plan;
}

// Outcomes other than the two refusals give an empty text.
std::string ToolRefusalText(ToolOutcome outcome) {
    if (outcome == ToolOutcome::BlankCells) return "Cannot use on blank cells!";
    if (outcome == ToolOutcome::DarkSpaces) return "Cannot use on dark spaces!";
    return {};
}

int FundProgress(int depth) {
    // Full hundreds show a full bar instead of an empty one: 100 gives 100, 250 gives 50, and 0
    // gives 0.
    if (depth >= 1 && depth % 100 == 0) return 100;
    return std::max(depth % 100, 0);
}

std::string DepthText(int baseStreamRow) { return fmt::format("{}m", baseStreamRow); }

std::string LockedText(int unlockEraIndex) { return "Unlocks at:\n" + Extentions::GetTimelineText(unlockEraIndex); }

// Kinds with a count of zero are left out, and each entry ends in a space, the last one too.
std::string TreasureBundleText(const TreasureReward& reward) {
    std::string text;
    for (const auto [count, sprite] :
         {std::pair{reward.coal, TextSprite::Coal}, {reward.ruby, TextSprite::Ruby}, {reward.gem, TextSprite::Gems}}) {
        if (count > 0) text += fmt::format("{}{} ", SpriteTag(sprite), count);
    }
    return text;
}

// Cuts a span of rows to the visible ones and gives how far its centre moves, in rows. Rows 2 to 6
// seen through 4 to 10 leave 3 rows, and the centre moves from 4 to 5, an offset of 1.
ShownRows ShownRowsOf(int rMin, int rMax, int visibleStart, int visibleEnd) {
    const int top = std::max(rMin, visibleStart);
    const int bottom = std::min(rMax, visibleEnd);
    // A span wholly out of sight keeps its full height and no offset, so the count is never zero
    // for a valid span.
    if (top > bottom) return {rMax - rMin + 1, 0};
    return {bottom - top + 1, static_cast<float>(top + bottom - rMin - rMax) / 2};
}

}  // namespace qs
