/*
 * Builds the main screen's race button and keeps its texts, trophy and badge in step with the
 * race's window and the player's place. The window is asked for afresh on every update and tap, so
 * no copy of it can go stale here. Start decides between hidden, locked and live, and only the
 * live state listens to the leaderboard and the tournament backend. Their events lead back to the
 * same display update, while a tap either explains why the race is closed, enters it or queues the
 * join popup.
 */
#include "game/race/entry/race_button.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/race/event/race_event_manager.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {

bool TryGetLeaderboardRaceWindow(RaceEventWindow& window, bool& isActiveNow) {
    // Both outputs are cleared first, so a caller that ignores the result still sees an inactive
    // race when there is no manager.
    window = {};
    isActiveNow = false;
    const auto races = RaceEventManager::Instance();
    return races && races->TryGetCurrentOrNextWindow(LinkedRaceEventConfig(), TimeManager::GetCurrentServerDateTime(),
                                                     window, isActiveNow);
}

void RaceButton::Start() {
    const GameManager& game = *GameManager::Instance();
    // A hidden button returns before it subscribes to anything, so it stays as it is until Start
    // runs in another scene.
    if (game.IsRaceGameMode() || ChapterManager::Instance()->CurrentChapterIndex() < FirstShownEraIndex) {
        return node().SetActive(false);
    }
    // The locked look is final for this instance: returning here skips the subscriptions, which
    // would otherwise write the place over the emptied text.
    if (!Extentions::IsFeatureUnlocked(FeatureType::Race)) {
        for (const Ref<Image>& image : toDisableImages) image->greyed = true;
        exclamationMark->ToggleExlamation(false);
        placementText->SetText("");
        timerIconImage->sprite = "lock";
        timerTypeText->SetText("Unlocks At:");
        remainingTimeText->SetText("TIMELINE 5");
        return;
    }
    UpdateRaceDisplay();
    UpdateRemainingTimeText();
    if (const auto board = LeaderBoardManager::Instance()) {
        // Subscribed before the initialization is asked for, so that an update raised during that
        // call is not missed.
        board->OnLeaderboardUpdated.Add(this,
                                        [this](const std::vector<LeaderboardPlayerEntry>&) { UpdateRaceDisplay(); });
        board->EnsureInitialization();
    }
    if (const auto tournament = TournamentBackendManager::Instance()) {
        tournament->OnBackendUpdated.Add(this, &RaceButton::HandleTournamentBackendUpdated);
    }
}

void RaceButton::HandleTournamentBackendUpdated() {
    UpdateRaceDisplay();
    // The display is updated at once with the rank at hand; a leaderboard update that follows the
    // refresh runs it again through the listener added in Start.
    if (const auto board = LeaderBoardManager::Instance()) board->RefreshLeaderboard();
}

bool RaceButton::TryGetWindow(RaceEventWindow& window, bool& isActiveNow) const {
    return TryGetLeaderboardRaceWindow(window, isActiveNow);
}

bool RaceButton::HasPlayerJoinedRace() const {
    RaceEventWindow window;
    bool isActiveNow = false;
    const auto tournament = TournamentBackendManager::Instance();
    // The window must be running now: between cycles `TryGetWindow` succeeds with the next one,
    // and a tournament joined earlier must not count for it.
    return TryGetWindow(window, isActiveNow) && isActiveNow && tournament && tournament->HasJoinedActiveTournament();
}

void RaceButton::UpdateRaceDisplay() {
    RaceEventWindow window;
    bool isActiveNow = false;
    // The result can be ignored: without a window `isActiveNow` stays false, which gives an empty
    // place and the first trophy.
    TryGetWindow(window, isActiveNow);
    const bool joined = HasPlayerJoinedRace();
    const auto board = LeaderBoardManager::Instance();
    // Any rank of 0 or less stands for no place yet and shows as "-" once the player has joined.
    const int rank = board ? board->GetLocalPlayerRank() : -1;
    if (!isActiveNow) {
        placementText->SetText("");
    } else if (!joined) {
        placementText->SetText("JOIN");
    } else {
        placementText->SetText(rank <= 0 ? "-" : fmt::format("#{}", rank));
    }
    if (!trophySprites.empty()) {
        // Ranks count from 1 and sprites from 0. With three sprites, rank 2 takes index 1, while
        // rank 4, no rank or an unjoined race falls back to index 0, the same picture as first
        // place.
        const bool ranked = isActiveNow && joined && rank >= 1 && rank <= Count(trophySprites);
        trophyImage->sprite = trophySprites[ranked ? rank - 1 : 0];
    }
    exclamationMark->ToggleExlamation(joined);
    timerTypeText->SetText(isActiveNow ? "Ends In:" : "Starts In:");
}

void RaceButton::UpdateRemainingTimeText() {
    RaceEventWindow window;
    bool isActiveNow = false;
    if (!TryGetWindow(window, isActiveNow)) return;
    const TimeSpan left = (isActiveNow ? window.EndLocal : window.StartLocal) - TimeManager::GetCurrentServerDateTime();
    // Two units are shown and the smaller rest is dropped: 1 day, 5 hours and 40 minutes read "1D
    // 5H", and 5 hours and 40 minutes read "5H 40M".
    remainingTimeText->SetText(left.Days() <= 0 ? fmt::format("{}H {}M", left.Hours(), left.Minutes())
                                                : fmt::format("{}D {}H", left.Days(), left.Hours()));
}

void RaceButton::HandleOnButtonClick() {
    // The tap is bound in `BuildRaceButton` whatever the state, so a locked button still gets here
    // and needs its own answer.
    if (!Extentions::IsFeatureUnlocked(FeatureType::Race)) return Toast("Unlocks at: Timeline 5");
    RaceEventWindow window;
    bool isActiveNow = false;
    if (!TryGetWindow(window, isActiveNow)) return;
    if (!isActiveNow) {
        return Toast("Event Opens in: " +
                     Extentions::FormatTimeSpan(window.StartLocal - TimeManager::GetCurrentServerDateTime()));
    }
    // The order matters: the race is known to be running by now, so a player who has not joined
    // can be sent to the popup without checking the window again.
    if (HasPlayerJoinedRace()) return GameManager::Instance()->EnterRace();
    PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::RaceJoin);
}

void BuildRaceButton(Node& layer) {
    // Between the era's banner above and the events' row below.
    Image& pill = kit::Named("RaceButton", kit::Tile(layer, Theme::Blue, At::Top(330, 46, 0, 168)));
    pill.box.radius = 23;
    auto& race = pill.node().Add<RaceButton>();
    // Set before the icon below, which takes `front()` of the list and needs it not to be empty.
    race.trophySprites = {"trophy", "medal_silver", "medal_bronze"};
    race.trophyImage = kit::Icon(pill, race.trophySprites.front(), At::Left(52, 52, -4));
    race.placementText = kit::Label(pill, "", 26, At::Left(88, 40, 50));
    race.timerIconImage = kit::Icon(pill, "clock", At::Left(26, 26, 140));
    race.timerTypeText = kit::Label(pill, "", Theme::LeastSize, At::TopRight(148, 22, 14, 1), Align::Left);
    race.remainingTimeText = kit::Label(pill, "", 22, At::BottomRight(148, 22, 14, 1), Align::Left);
    race.exclamationMark = kit::Badge(pill, At::TopRight(30, 30, -10, -10));
    race.toDisableImages = {pill, race.trophyImage, race.timerIconImage};
    kit::Tappable(pill).onClickBound.Add(race, &RaceButton::HandleOnButtonClick);
}

}  // namespace qs
