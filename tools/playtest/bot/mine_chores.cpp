#include "playtest/bot/mine_chores.h"

#include <cstdio>
#include <optional>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "engine/ui/inspection.h"
#include "game/core/currency/currency_manager.h"
#include "game/mine/mine_content.h"
#include "game/mine/mine_grid_manager.h"
#include "game/mine/mine_grid_view.h"
#include "game/mine/mine_offers_manager.h"
#include "game/mine/mine_tool_drag_controller.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/pacing.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

bool IsFreePickaxeClaimDue() {
    const auto offers = MineOffersManager::Instance();
    return offers && offers->CanClaimFreePickaxe();
}

bool MineIsWorthAVisit() {
    const auto mine = MineGridManager::Instance();
    const auto tools = MineToolDragController::Instance();
    return mine && tools && Sight::TapPointOfNode("RaidsTab") && mine->runtime.IsInitialized() &&
           (IsFreePickaxeClaimDue() ||
            CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Pickaxe) >= tools->pickaxeMax);
}

/// The day's free pickaxes, from the mine's shop. Its packs cost more gems than a player who pays nothing spares.
void ClaimFreePickaxes(Driver& driver) {
    if (!IsFreePickaxeClaimDue() || !Sight::TapPointOfNode("Shop")) return;
    TapAndLook(driver, "Shop");
    if (Sight::TapPointOfNode("ClaimFree")) {
        TapAndLook(driver, "ClaimFree");
        Note(Use::Mine);
        if (Sight::TapPointOfNode("RewardsPanel")) TapAndLook(driver, "RewardsPanel");
    }
    const auto offers = MineOffersManager::Instance();
    if (offers->IsPanelOpen() && Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
}

/// Where to tap a treasure that the dug area reaches and that has not been opened.
std::optional<Vec2> UnopenedTreasure() {
    const auto view = MineGridManager::Instance()->View();
    if (!view) return std::nullopt;
    for (const TapTarget& target : TapTargets()) {
        for (const Ref<MineTreasureCluster>& treasure : view->Treasures()) {
            if (treasure && &treasure->node() == target.node.Get() && !treasure->IsCollected()) return target.point;
        }
    }
    return std::nullopt;
}

/// A cell of rock beside the dug area that can be tapped, as "CellROW_COL".
std::optional<std::string> RockBesideTheDugArea() {
    for (const CellPos at : MineGridManager::Instance()->reachability.GetDestroyableNeighbors()) {
        std::string name = fmt::format("Cell{}_{}", at.row, at.col);
        if (Sight::TapPointOfNode(name)) return name;
    }
    return std::nullopt;
}

/// Where on the grid in view the tool would strike, which for these two need not be beside the dug area.
std::optional<Vec2> WhereAToolActs(ToolKind tool) {
    MineGridManager& mine = *MineGridManager::Instance();
    const ToolPattern& pattern = LoadMineContent().PatternOf(tool);
    for (const TapTarget& target : TapTargets()) {
        CellPos at{};
        if (std::sscanf(target.node->name.c_str(), "Cell%d_%d", &at.row, &at.col) != 2) continue;
        if (PlanToolUse(tool, pattern, at.row, at.col, mine.runtime, &mine.reachability).outcome == ToolOutcome::Act)
            return target.point;
    }
    return std::nullopt;
}

/// A stick of dynamite and a drill, if there are any, each dragged from its button onto rock where it acts.
void DropTools(Driver& driver) {
    constexpr double DragSeconds = 0.4;
    constexpr double BlastSeconds = 1.6;
    for (const auto& [tool, kind, currency] : {std::tuple{"Dynamite/Tool", ToolKind::Dynamite, CurrencyType::Dynamite},
                                               std::tuple{"Drill/Tool", ToolKind::Drill, CurrencyType::Drill}}) {
        const auto to = WhereAToolActs(kind);
        const auto from = Sight::TapPointOfNode(tool);
        if (CurrencyManager::Instance()->GetCurrencyCount(currency) <= 0 || !to || !from) continue;
        driver.Drag(*from, *to, DragSeconds);
        Note(Use::Mine);
        driver.Wait(BlastSeconds);
        if (Sight::TapPointOfNode("RewardsPanel")) TapAndLook(driver, "RewardsPanel");
    }
}

}  // namespace

/// Once its pickaxes have all come back, as they tell, or the day's free ones are there to claim: claims those, drops a
/// stick of dynamite and a drill if it has them, opens what treasure it reaches and digs the rock beside the dug area
/// until a few pickaxes are left.
void DigInTheMine(Driver& driver) {
    if (!MineIsWorthAVisit()) return;
    TapAndLook(driver, "RaidsTab");
    if (Sight::TapPointOfNode("ChallengesSubTab")) TapAndLook(driver, "ChallengesSubTab");
    if (!Sight::TapPointOfNode("MineLabel")) return ClearTheWay(driver);
    TapAndLook(driver, "MineLabel");
    MineGridManager& mine = *MineGridManager::Instance();
    constexpr int PickaxesLeft = 10;
    constexpr int MostSwings = 60;
    constexpr double SwingSeconds = 0.4;
    ClaimFreePickaxes(driver);
    DropTools(driver);
    for (int swing = 0; swing < MostSwings && mine.IsPanelOpen(); ++swing) {
        if (const auto treasure = UnopenedTreasure()) {
            driver.Tap(*treasure);
            Note(Use::Mine);
            driver.Wait(SwingSeconds);
            if (Sight::TapPointOfNode("RewardsPanel")) TapAndLook(driver, "RewardsPanel");
            continue;
        }
        if (CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Pickaxe) <= PickaxesLeft) break;
        const auto rock = RockBesideTheDugArea();
        if (!rock) break;
        driver.TapNode(*rock);
        Note(Use::Mine);
        driver.Wait(SwingSeconds);
    }
    if (Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
    if (Sight::TapPointOfNode("BattleTab")) TapAndLook(driver, "BattleTab");
    ClearTheWay(driver);
}

}  // namespace qs::bot
