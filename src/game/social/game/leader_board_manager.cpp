/*
 * Runs the leaderboard's life in a scene and turns game progress into submitted scores. Without a
 * linked race, initialization starts at once; with one, a polling task tracks the race window and
 * starts or tears down the session as windows begin and end. Initialization waits for the social
 * login's answer and the tournament backend, and only then hooks the game events. Those events
 * encode progress as an absolute score, which SubmitScoreInternal sends as a difference from the
 * best score known. While no score can be sent, the highest request waits in
 * _pendingRequestedScore.
 */
#include "game/social/game/leader_board_manager.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/base/context.h"
#include "engine/base/log.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/progression/anvil/anvil_button.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/social/game/leaderboard_progress.h"
#include "game/social/game/social_manager.h"
#include "game/social/game/tournament_backend_manager.h"

namespace qs {
namespace {

using social::BoardPlayer;
using Storage = GameplaySaveScopeStorage;

// Identity is the config and the cycle, not the dates, so a window whose end has moved is still
// the same. Two invalid windows do not match.
bool IsSameWindow(const RaceEventWindow& a, const RaceEventWindow& b) {
    return a.IsValid() && b.IsValid() && a.Config == b.Config && a.CycleIndex == b.CycleIndex;
}

}  // namespace

// The scene

void LeaderBoardManager::Start() {
    const auto game = GameManager::Instance();
    if (!game) return;
    const auto begin = [this] {
        BeginLifecycleFlow();
        TryShowPendingRaceEndRewards();
    };
    if (game->isGameInitialized) return begin();
    // Unsubscribes before it begins, so the flow starts once even if the event fires again.
    game->OnGameInitialized.Add(this, [this, begin] {
        GameManager::Instance()->OnGameInitialized.RemoveAll(this);
        begin();
    });
}

void LeaderBoardManager::OnDestroy() {
    _initializationRoutine.Stop();
    _refreshRoutine.Stop();
    _raceEventMonitorRoutine.Stop();
    _isInitializing = false;
    UnhookGameEvents();
    // It goes with its scene, and the chapter manager with it, which need not be told.
    _hasRaceModeRequest = false;
}

void LeaderBoardManager::EnsureInitialization() {
    if (const auto backend = TournamentBackendManager::Instance()) backend->Configure(Config());
    if (_isInitialized) return RefreshLeaderboard();
    // BeginLifecycleFlow restarts the monitor, so it is called only when neither the monitor nor
    // an initialization is under way.
    if (!_raceEventMonitorRoutine.IsRunning() && !_initializationRoutine.IsRunning()) BeginLifecycleFlow();
    TryShowPendingRaceEndRewards();
}

void LeaderBoardManager::BeginLifecycleFlow() {
    _raceEventMonitorRoutine.Stop();
    if (const auto backend = TournamentBackendManager::Instance()) backend->Configure(Config());
    // Without a race there is no window to wait for.
    if (!Config().linkedRaceEventConfig) return StartInitializationRoutine();
    _raceEventMonitorRoutine = StartTask(this, MonitorRaceEvent());
}

Task LeaderBoardManager::MonitorRaceEvent() {
    for (;;) {
        EvaluateRaceEventState();
        // While a race runs, the monitor offers no reward of an earlier one.
        if (!_isRaceWindowActive) TryShowPendingRaceEndRewards();
        co_await RealSeconds(RaceEventPollingIntervalSeconds);
    }
}

void LeaderBoardManager::RefreshRaceEventStateNow() { EvaluateRaceEventState(); }

bool LeaderBoardManager::IsLinkedRaceEventActiveNow() {
    const RaceEventConfig* linked = Config().linkedRaceEventConfig.Get();
    // No linked race means no limit in time, so the board counts as active. Without a backend the
    // answer is the state of the last evaluation.
    if (!linked) return true;
    const auto backend = TournamentBackendManager::Instance();
    if (!backend) return _isRaceWindowActive;
    backend->Configure(Config());
    return backend->IsRaceActiveNow(linked);
}

// The race's window

void LeaderBoardManager::EvaluateRaceEventState() {
    const RaceEventConfig* linked = Config().linkedRaceEventConfig.Get();
    const auto backend = TournamentBackendManager::Instance();
    if (!linked || !backend) return;
    backend->Configure(Config());
    backend->RefreshNow();
    RaceEventWindow window;
    bool isActiveNow = false;
    // With no window to be found nothing changes, and the tracked window and its active flag stay
    // as they were.
    if (!backend->TryGetCurrentOrNextRaceWindow(linked, TimeManager::GetCurrentServerDateTime(), window, isActiveNow)) {
        return;
    }
    if (isActiveNow) {
        // Covers a missed gap between cycles: if cycle 4 is tracked as active and cycle 5 is
        // reported, 4 is ended first and then 5 is started.
        const bool tracksOther = _hasTrackedRaceWindow && !IsSameWindow(_trackedRaceWindow, window);
        if (_isRaceWindowActive && tracksOther && _trackedRaceWindow.IsValid())
            HandleRaceWindowEnded(_trackedRaceWindow);
        if (!_hasTrackedRaceWindow || !_isRaceWindowActive || tracksOther) {
            HandleRaceWindowStarted(window);
        } else {
            // The same cycle is still running, so its data is refreshed without restarting the
            // session.
            _trackedRaceWindow = window;
        }
        return;
    }
    // Must come before the tracked window is overwritten below, as the ending works on the old
    // one. HandleRaceWindowEnded does not clear the active flag, so that is done here.
    if (_isRaceWindowActive && _hasTrackedRaceWindow) HandleRaceWindowEnded(_trackedRaceWindow);
    _isRaceWindowActive = false;
    _hasTrackedRaceWindow = true;
    _trackedRaceWindow = window;
}

void LeaderBoardManager::HandleRaceWindowStarted(const RaceEventWindow& window) {
    // Compared before the tracked window is replaced; afterwards the two would match whenever the
    // window is valid.
    const bool sameWindow = _hasTrackedRaceWindow && IsSameWindow(_trackedRaceWindow, window);
    // Set before StartInitializationRoutine, which returns at once for a linked race whose window
    // is not active.
    _isRaceWindowActive = true;
    _hasTrackedRaceWindow = true;
    _trackedRaceWindow = window;
    // A candidate of an ended cycle is settled before this cycle's can take its place, in any mode.
    TryFinalizeEndedRaceRewardFromCandidate();
    Storage::CaptureRaceEventScope(window);
    TakeRaceModeRequest();
    if (!sameWindow) ResetSessionState(true);
    OnRaceWindowStarted.Invoke(window.CycleIndex, !sameWindow);
    StartInitializationRoutine();
}

void LeaderBoardManager::HandleRaceWindowEnded(const RaceEventWindow& window) {
    // The clock may have been set back to before the window's end, which then lies ahead: its reward waits for it,
    // as its candidate, since the server has no result to claim until then.
    const bool hasEnded = window.EndLocal <= TimeManager::GetCurrentServerDateTime();
    if (hasEnded && Config().grantRewardsAutomaticallyOnEventEnd) TryGrantRewardsForEndedWindow(window);
    // Unlike ResetSessionState, this keeps the fetched rows and the last known rank; only the
    // running session is taken down.
    _initializationRoutine.Stop();
    _refreshRoutine.Stop();
    UnhookGameEvents();
    ReleaseRaceModeRequest();
    _isInitialized = false;
    _isInitializing = false;
    _lastSubmittedScore = -1;
    _hasBoardThisSession = false;
    _pendingRequestedScore = -1;
}

void LeaderBoardManager::TakeRaceModeRequest() {
    const auto chapters = ChapterManager::Instance();
    if (_hasRaceModeRequest || !chapters) return;
    chapters->SetRaceMode(true);
    // Read back and not assumed: if the mode was not taken, the flag stays false, a later call
    // tries again, and nothing is released that was not held.
    _hasRaceModeRequest = chapters->IsRaceMode();
}

void LeaderBoardManager::ReleaseRaceModeRequest() {
    // Clears the flag while testing it, so each request is released at most once.
    if (!std::exchange(_hasRaceModeRequest, false)) return;
    if (const auto chapters = ChapterManager::Instance()) chapters->SetRaceMode(false);
}

// Brings the session back to its state before initialization. _isSubmitting is left alone, since a
// score may still be on its way and its callback clears the flag. With clearCachedRows the rows go
// too, and listeners are told.
void LeaderBoardManager::ResetSessionState(bool clearCachedRows) {
    _initializationRoutine.Stop();
    _refreshRoutine.Stop();
    _isInitializing = false;
    UnhookGameEvents();
    _isInitialized = false;
    _lastSubmittedScore = -1;
    _lastKnownLocalRank = -1;
    _hasBoardThisSession = false;
    _pendingRequestedScore = -1;
    if (!clearCachedRows) return;
    _lastFetchedRealBoardPlayers.clear();
    _allRankedPlayers.clear();
    _visibleRankedPlayers.clear();
    NotifyLeaderboardUpdated();
}

// Starting

void LeaderBoardManager::StartInitializationRoutine() {
    if (Config().linkedRaceEventConfig && !_isRaceWindowActive) return;
    _initializationRoutine.Stop();
    // A stopped task never reaches the lines that clear this flag, and the new one would return at
    // its first check if it were still set.
    _isInitializing = false;
    _initializationRoutine = StartTask(this, InitializeWhenReady());
}

Task LeaderBoardManager::InitializeWhenReady() {
    if (_isInitialized || _isInitializing) co_return;
    _isInitializing = true;
    co_await Until([] { return SocialManager::HasAnswered(); });
    const auto backend = TournamentBackendManager::Instance();
    if (!backend) {
        _isInitializing = false;
        co_return;
    }
    backend->Configure(Config());
    // Shared with the callback, so the answer has a valid place to land even if this task is
    // stopped first. Empty means no answer yet, false means failure.
    auto answer = std::make_shared<std::optional<bool>>();
    backend->EnsureInitialization({this, [answer](bool succeeded) { *answer = succeeded; }});
    co_await Until([answer] { return answer->has_value(); });
    _isInitializing = false;
    // The first star opens the pointer and the second the optional. After a failure the events
    // stay unhooked and no refresh is scheduled.
    if (!**answer) co_return;

    _isInitialized = true;
    HookGameEvents();
    _refreshRoutine.Stop();
    // An interval of zero or less turns periodic refreshing off; the single refresh below still
    // happens.
    if (Config().refreshInterval > 0) _refreshRoutine = StartTask(this, RefreshPeriodically());
    RefreshLeaderboard();
}

Task LeaderBoardManager::RefreshPeriodically() {
    for (;;) {
        // Waits first, because InitializeWhenReady refreshes the board itself.
        co_await RealSeconds(Config().refreshInterval);
        RefreshLeaderboard();
    }
}

// Scores

void LeaderBoardManager::HookGameEvents() {
    // Guards against a second subscription, with which each event would submit twice.
    if (std::exchange(_gameHooksSubscribed, true)) return;
    GameManager& game = *GameManager::Instance();
    game.OnEraCompleted.Add(this, &LeaderBoardManager::HandleEraProgressionChanged);
    game.OnRaceEraCompleted.Add(this, &LeaderBoardManager::SubmitCurrentScore);
    game.OnAnvilLevelUpgraded.Add(this, &LeaderBoardManager::SubmitCurrentScore);
    game.OnPrestigeMade.Add(this, &LeaderBoardManager::HandlePrestigeMade);
}

void LeaderBoardManager::UnhookGameEvents() {
    // The flag is cleared even if the GameManager is already gone, so a later hook subscribes
    // anew.
    if (!std::exchange(_gameHooksSubscribed, false)) return;
    const auto game = GameManager::Instance();
    if (!game) return;
    game->OnEraCompleted.Remove(this, &LeaderBoardManager::HandleEraProgressionChanged);
    game->OnRaceEraCompleted.Remove(this, &LeaderBoardManager::SubmitCurrentScore);
    game->OnAnvilLevelUpgraded.Remove(this, &LeaderBoardManager::SubmitCurrentScore);
    game->OnPrestigeMade.Remove(this, &LeaderBoardManager::HandlePrestigeMade);
}

void LeaderBoardManager::HandleEraProgressionChanged() {
    // In race progression the normal era event is ignored, as OnRaceEraCompleted submits there.
    if (!IsRaceProgressionInUse()) SubmitCurrentScore();
}

bool LeaderBoardManager::IsRaceProgressionInUse() const {
    const auto game = GameManager::Instance();
    const auto chapters = ChapterManager::Instance();
    // Race mode alone is not enough: without race chapters the normal chapters are still the
    // measure.
    return game && game->IsRaceGameMode() && chapters && chapters->HasRaceChapters();
}

bool LeaderBoardManager::ShouldSubmitCurrentProgress() const {
    // With a linked race, progress made outside race mode must not count towards its board.
    return !Config().linkedRaceEventConfig || IsRaceProgressionInUse();
}

std::optional<RaceProgress> LeaderBoardManager::TryGetCurrentProgress() const {
    const auto chapters = ChapterManager::Instance();
    const auto prestige = PrestigeManager::Instance();
    const auto anvil = AnvilButton::Instance();
    if (!chapters || !prestige || !anvil) return std::nullopt;
    const int era = IsRaceProgressionInUse() ? chapters->RaceChapterIndex() : chapters->CurrentChapterIndex();
    // Negative values are raised to 0 before encoding, so a chapter index of -1 counts as the
    // first era.
    return RaceProgress{std::max(0, era), std::max(0, prestige->prestigeLevel), std::max(0, anvil->anvilLevel)};
}

int LeaderBoardManager::GetActiveEraCount() const {
    const auto chapters = ChapterManager::Instance();
    if (!chapters) return 0;
    // Chooses the chapters by the same test as TryGetCurrentProgress, so the cap and the score
    // refer to the same set of eras.
    return IsRaceProgressionInUse() ? chapters->GetRaceChapterCount() : chapters->GetChapterCount();
}

void LeaderBoardManager::SubmitCurrentScore() {
    Log::Info("Attempting to submit current score. Initialized={}, raceWindowActive={}, hasRaceModeRequest={}",
              _isInitialized, _isRaceWindowActive, _hasRaceModeRequest);
    if (!ShouldSubmitCurrentProgress()) return;
    if (const auto progress = TryGetCurrentProgress()) {
        SubmitScoreInternal(LeaderboardScoreEncoder::EncodeScore(*progress, &Config()));
    }
}

void LeaderBoardManager::HandlePrestigeMade() {
    if (!ShouldSubmitCurrentProgress()) return;
    auto progress = TryGetCurrentProgress();
    if (!progress) return;
    // Scores the new prestige with an empty anvil, whatever level AnvilButton still reports at
    // this moment.
    progress->anvilLevel = 0;
    SubmitScoreInternal(LeaderboardScoreEncoder::EncodeScore(*progress, &Config()));
}

bool LeaderBoardManager::EnsureLeaderboardReady() const {
    const auto backend = TournamentBackendManager::Instance();
    return (!Config().linkedRaceEventConfig || _isRaceWindowActive) && _isInitialized && backend &&
           backend->IsInitialized();
}

int LeaderBoardManager::NormalizeRequestedScore(int score) const {
    score = std::max(0, score);
    const auto prestige = PrestigeManager::Instance();
    // Raised to the player's own prestige if that is higher, so going beyond the expected maximum
    // does not lower their score.
    const int prestigeCap =
        std::max(LeaderboardScoreEncoder::ExpectedMaxPrestigeLevel, prestige ? prestige->prestigeLevel : 0);
    // The highest score the current eras allow. Era indices start at 0, so 6 eras give index 5,
    // and no eras give 0.
    const int cap = LeaderboardScoreEncoder::EncodeScore(
        {std::max(0, GetActiveEraCount() - 1), prestigeCap, ExpectedMaxAnvilLevel()}, &Config());
    // A cap of zero or less is no limit. With a cap of 1000, a request of 1200 becomes 1000 and
    // one of 800 stays.
    return cap > 0 ? std::min(score, cap) : score;
}

// Takes the highest of the last submitted score, the backend's row and the row shown here. A
// source that lags behind then cannot make the next difference too large. With no source it is 0.
int LeaderBoardManager::GetBaselineSubmittedScore() {
    int baseline = std::max(0, _lastSubmittedScore);
    if (const auto backend = TournamentBackendManager::Instance()) {
        std::optional<BoardPlayer> local;
        if (backend->TryGetLocalBoardPlayer(local)) baseline = std::max(baseline, local->score);
    }
    if (const auto entry = GetLocalPlayerEntry()) baseline = std::max(baseline, entry->Score());
    return baseline;
}

void LeaderBoardManager::SubmitScoreInternal(int requestedScore) {
    // A request made before the board is ready is dropped here, not kept as pending.
    if (!EnsureLeaderboardReady()) return;
    const int score = NormalizeRequestedScore(requestedScore);
    if (!_hasBoardThisSession || _isSubmitting) {
        // Scores are absolute, so the highest one covers the rest: 320 followed by 350 leaves 350
        // to send.
        _pendingRequestedScore = std::max(_pendingRequestedScore, score);
        return;
    }
    const int baseline = GetBaselineSubmittedScore();
    if (score <= baseline) return;
    _isSubmitting = true;
    // The backend adds what it gets, so only the gain is sent: with a baseline of 300, a score of
    // 340 sends 40.
    TournamentBackendManager::Instance()->AddScore(score - baseline,
                                                   {this,
                                                    [this, score](const std::optional<BoardPlayer>& row) {
                                                        // Cleared before SendPendingScore, which does
                                                        // nothing while a submission is marked as running.
                                                        _isSubmitting = false;
                                                        // The returned row is preferred, as it holds the
                                                        // total on the board; without one the score just
                                                        // sent is taken as reached.
                                                        _lastSubmittedScore = row ? std::max(0, row->score) : score;
                                                        RefreshLeaderboard();
                                                        SendPendingScore();
                                                    }},
                                                   {this, [this] {
                                                        // The last submitted score stays unchanged, so the
                                                        // next submission works out its difference without
                                                        // counting the failed one.
                                                        _isSubmitting = false;
                                                        SendPendingScore();
                                                    }});
}

void LeaderBoardManager::SendPendingScore() {
    if (_pendingRequestedScore < 0 || !_hasBoardThisSession || _isSubmitting) return;
    // The value is taken out before the call, which may store a new pending score. It is compared
    // with the baseline afresh, so one that has been overtaken is not sent.
    SubmitScoreInternal(std::exchange(_pendingRequestedScore, -1));
}

}  // namespace qs
