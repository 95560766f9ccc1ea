#include "playtest/bot/growth_chores.h"

#include <string_view>
#include <vector>

#include "engine/ui/inspection.h"
#include "game/events/growth/growth_content_panel_manager.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/pacing.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

/// The tappable nodes of that name whose parent has the other name, topmost last.
std::vector<TapTarget> TargetsWithin(std::string_view parent, std::string_view name) {
    std::vector<TapTarget> found;
    for (const TapTarget& target : TapTargets()) {
        const Node* above = target.node->Parent();
        if (target.node->name == name && above && above->name == parent) found.push_back(target);
    }
    return found;
}

/// On an event's tasks: each mission done, and then the round.
void ClaimGrowthTasks(Driver& driver) {
    const GrowthContentPanelManager& tasks = *GrowthContentPanelManager::Instance();
    constexpr int MostClaims = 20;
    for (int claim = 0; claim < MostClaims && tasks.IsOpen(); ++claim) {
        if (tasks.HasClaimableMission()) {
            const std::vector<TapTarget> claims = TargetsWithin("Mission", "Claim");
            if (claims.empty()) break;
            driver.Tap(claims.front().point);
        } else if (tasks.HasClaimableRoundReward() && Sight::TapPointOfNode("ClaimRound")) {
            driver.TapNode("ClaimRound");
        } else {
            break;
        }
        Note(Use::Event);
        driver.Wait(LookSeconds);
        DismissRewards(driver);
    }
}

}  // namespace

/// Each running event with a mission or a round to claim, from the list that the Growth button opens.
void ClaimGrowthEvents(Driver& driver) {
    const auto events = GrowthPanelUIManager::Instance();
    if (!events || !events->HasClaimableInAnyActiveEvent() || !Sight::TapPointOfNode("Growth")) return;
    TapAndLook(driver, "Growth");
    const std::size_t rows = TargetsWithin("GrowthEvent", "Go").size();
    for (std::size_t row = 0; row < rows; ++row) {
        const std::vector<TapTarget> goes = TargetsWithin("GrowthEvent", "Go");
        if (row >= goes.size()) break;
        driver.Tap(goes[row].point);
        constexpr double OpeningSeconds = 0.5;
        driver.Wait(OpeningSeconds);
        ClaimGrowthTasks(driver);
        if (GrowthContentPanelManager::Instance()->IsOpen() && Sight::TapPointOfNode("Close")) {
            TapAndLook(driver, "Close");
        }
    }
    ClearTheWay(driver);
}

}  // namespace qs::bot
