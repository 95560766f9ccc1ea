/*
 * Opens the funds page on the race fund while a race is running, and leads the player back to the
 * race screen afterwards. The page and its close button belong to the funds manager and are shared
 * with other screens, so this class adds its own close handler on opening and takes it off again
 * on closing. The same availability check guards both the opening and the badge.
 */
#include "game/shop/funds/race_fund_manager.h"

#include "engine/base/log.h"
#include "game/core/time/time_manager.h"
#include "game/race/event/race_event_manager.h"
#include "game/shop/funds/funds_manager.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/leaderboard_panel_manager.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {

// Asks the tournament backend if there is one, and otherwise the local race events. The backend's
// answer is final: when it has no active window, the local events are not tried.
bool RaceFundManager::IsRaceFundAvailable() const {
    const auto board = LeaderBoardManager::Instance();
    const RaceEventConfig* race = LinkedRaceEventConfig();
    if (!race) return false;
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    RaceEventWindow window;
    bool isActiveNow = false;
    if (const auto tournament = TournamentBackendManager::Instance()) {
        // The backend gets the board's config before it is asked for a window, so that the answer
        // rests on the current settings.
        if (board) tournament->Configure(board->Config());
        // The window found may be the next one, still to come, so finding one is not enough:
        // isActiveNow must hold too.
        return tournament->TryGetCurrentOrNextRaceWindow(race, now, window, isActiveNow) && isActiveNow;
    }
    const auto events = RaceEventManager::Instance();
    if (!events) return false;
    events->RefreshNow();
    return events->TryGetCurrentOrNextWindow(race, now, window, isActiveNow) && isActiveNow;
}

// The order matters. OpenPanel builds the page if need be, OpenFund then picks the race fund on
// it, and the close handler comes last because closeButton is none until the page is built.
void RaceFundManager::OnClickFundPanelButton() {
    if (!IsRaceFundAvailable())
        return Log::Warning("[RaceFundManager] Race event is not active. Race fund panel will not open.");
    if (const auto bar = RaceNavigationBar::Instance()) bar->HideNavigationBar();
    FundsManager& funds = *FundsManager::Instance();
    funds.OpenPanel();
    funds.OpenFund(FundType::Race, startingRaceFundNumber);
    BindFundCloseButton();
}

void RaceFundManager::BindFundCloseButton() {
    const auto funds = FundsManager::Instance();
    if (!funds || !funds->closeButton) return;
    // Removing first keeps a single handler when the page is opened several times in a row;
    // otherwise one tap would run the way back more than once.
    funds->closeButton->onClick.Remove(this, &RaceFundManager::GoBackToRaceMainPage);
    funds->closeButton->onClick.Add(this, &RaceFundManager::GoBackToRaceMainPage);
}

void RaceFundManager::UnbindFundCloseButton() {
    const auto funds = FundsManager::Instance();
    if (funds && funds->closeButton) funds->closeButton->onClick.Remove(this, &RaceFundManager::GoBackToRaceMainPage);
}

// The handler comes off even if the page is already closed. Left on the shared button, it would
// bring up the race navigation bar after the funds were opened from elsewhere.
void RaceFundManager::CloseRaceFundPanel(bool returnToLeaderboard) {
    UnbindFundCloseButton();
    if (const auto funds = FundsManager::Instance(); funds && funds->IsPanelOpen()) funds->ClosePanel();
    if (!returnToLeaderboard) return;
    if (const auto board = LeaderboardPanelManager::Instance()) board->OpenPanel();
}

void RaceFundManager::GoBackToRaceMainPage() {
    CloseRaceFundPanel(false);
    if (const auto bar = RaceNavigationBar::Instance()) bar->ShowNavigationBar();
}

// With no active race the badge goes dark. While the funds manager is absent or not yet
// initialized the badge keeps its last state, as no count can be had.
void RaceFundManager::HandleFundButtonExclamation() {
    if (!fundExclamationMark) return;
    if (!IsRaceFundAvailable()) return fundExclamationMark->ToggleExlamation(false);
    const auto funds = FundsManager::Instance();
    if (!funds || !funds->IsInitialized()) return;
    // False leaves out paid cells of a fund whose paid track has not been taken, so the badge
    // lights only for rewards that can be claimed now.
    fundExclamationMark->ToggleExlamation(funds->GetClaimableRewardCountOfAFundType(FundType::Race, false) > 0);
}

}  // namespace qs
