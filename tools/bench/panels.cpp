/*
 * Describes, as data, the taps to each large panel and back, with a check that tells when it
 * stands open. `Visit` walks a whole route; a caller that times the opening tap walks the first
 * part itself and ends with `GoBack`.
 */
#include "bench/panels.h"

#include <array>

#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/mine/mine_grid_manager.h"
#include "game/shop/panel/shop_manager.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/social/game/leaderboard_panel_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"

namespace qs::bench {
namespace {

bool IsShopOpen() { return ShopManager::Instance()->isPanelOpen; }
bool AreArtifactsOpen() { return ArtifactPanelManager::Instance()->IsPanelOpen(); }
bool IsPassOpen() { return BattlePassPanel::Instance()->IsPanelOpen(); }
bool IsMineOpen() { return MineGridManager::Instance()->IsPanelOpen(); }

/// Loaded, shown, and with its rows from the server in place.
bool IsBoardOpen() {
    // Goes from the manager to the panel to its content, so that a null stops it before the next
    // step; a first visible index below 0 counts as having no rows yet.
    const auto manager = LeaderboardPanelManager::Instance();
    const Ref<LeaderboardPanelObject> board = manager ? manager->Panel() : nullptr;
    return board && board->view.IsShown() && board->contentManager && board->contentManager->Visible().first >= 0;
}

// The names also key the timings as `string_view`s, which stay valid because they point at
// literals.
const std::array<PanelRoute, 4> Normal{{
    {.name = "shop", .opener = "ShopTab", .isOpen = IsShopOpen, .wayBack = {"BattleTab"}},
    {.name = "artifacts",
     .way = {"GearTab"},
     .opener = "ArtifactsSubTab",
     .isOpen = AreArtifactsOpen,
     .wayBack = {"BattleTab"}},
    {.name = "season pass", .opener = "SeasonPassButton", .isOpen = IsPassOpen, .wayBack = {"Close"}},
    {.name = "mine",
     .way = {"RaidsTab", "ChallengesSubTab"},
     .opener = "MineLabel",
     .isOpen = IsMineOpen,
     .wayBack = {"Close", "BattleTab"}},
}};

const PanelRoute Board{.name = "leaderboard", .opener = "RankingTab", .isOpen = IsBoardOpen, .wayBack = {"RaceTab"}};

}  // namespace

std::span<const PanelRoute> NormalPanels() { return Normal; }

const PanelRoute& RaceBoard() { return Board; }

void Visit(Driver& driver, const PanelRoute& panel) {
    for (const std::string_view tap : panel.way) bot::TapAndLook(driver, tap);
    bot::TapAndLook(driver, panel.opener);
    // The way back is tapped only once the panel is complete.
    driver.WaitUntil(panel.isOpen, panel.name);
    GoBack(driver, panel);
}

void GoBack(Driver& driver, const PanelRoute& panel) {
    for (const std::string_view tap : panel.wayBack) bot::TapAndLook(driver, tap);
    // Returns only when the pre-run screen is ready, where the next route has to begin.
    bot::ClearTheWay(driver);
}

}  // namespace qs::bench
