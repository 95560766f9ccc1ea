/*
 * Connects the race leaderboard to the tournament client: it chooses the active tournament, joins
 * it, fetches boards, adds scores and claims results. Board and score requests first pass through
 * EnsureInitialization, which waits for the social start and the tournament client, and then work
 * on _activeTournament. Fetched rows go through CacheBoardPlayers, which also refreshes the
 * player's own row, so later reads of that row need no request. The tournament id, segment, bucket
 * settings and automatic joining can be overridden by remote config.
 */
#include "game/social/game/tournament_backend_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/wait.h"
#include "game/core/config/config_row.h"
#include "game/core/game_config.h"
#include "game/core/time/time_manager.h"
#include "game/social/client/player/player.h"
#include "game/social/client/tournament/tournament.h"
#include "game/social/client/tournament/tournament_manager.h"
#include "game/social/game/leaderboard_rules.h"
#include "game/social/game/social_manager.h"
#include "services/publisher/remote_config.h"

namespace qs {
namespace {

using social::BoardPlayer;
using social::BoardRows;
using social::Tournament;
namespace TournamentManager = social::TournamentManager;
using social::TournamentState;

constexpr int DefaultBucketSize = 50;

// None while the bridge, its player or the player's id is missing; the caller then skips the
// search for an own row.
std::optional<std::string> CurrentSocialId() {
    const auto bridge = SocialManager::Instance();
    if (!bridge || !bridge->CurrentPlayer || !bridge->CurrentPlayer->HasSocialId()) return std::nullopt;
    return bridge->CurrentPlayer->socialId;
}

}  // namespace

// The component

void TournamentBackendManager::OnEnable() { Subscribe(); }

void TournamentBackendManager::OnDisable() {
    // The flag pairs each Remove with an earlier Add, so disabling twice does nothing more.
    if (!std::exchange(_isSubscribed, false)) return;
    TournamentManager::OnTournamentsUpdated().Remove(this, &TournamentBackendManager::HandleTournamentsUpdated);
}

void TournamentBackendManager::Start() { EnsureInitialization(); }

void TournamentBackendManager::Subscribe() {
    // Both OnEnable and InitializeWhenReady come here; the flag keeps the handler from being added
    // twice and running twice for each update.
    if (std::exchange(_isSubscribed, true)) return;
    TournamentManager::OnTournamentsUpdated().Add(this, &TournamentBackendManager::HandleTournamentsUpdated);
}

void TournamentBackendManager::HandleTournamentsUpdated() {
    // Resolved before the event, so listeners already find the new active tournament.
    ResolveActiveTournament();
    OnBackendUpdated.Invoke();
}

// Starting

void TournamentBackendManager::EnsureInitialization(Callback<bool> onDone) {
    if (_isInitialized) {
        ResolveActiveTournament();
        return onDone(true);
    }
    // Callers that arrive during the start are queued here, and the one running task answers them
    // all when it ends.
    if (onDone) _initializationCallbacks.push_back(std::move(onDone));
    if (_isInitializing) return;
    _initializationRoutine.Stop();
    _initializationRoutine = StartTask(this, InitializeWhenReady());
}

Task TournamentBackendManager::InitializeWhenReady() {
    _isInitializing = true;
    // The tournament client is started only after the social start has answered, which a failed
    // start does too.
    co_await Until([] { return SocialManager::HasAnswered(); });
    // Comes before Init, so an update raised during the client's start is not missed.
    Subscribe();
    // Shared between the client's callback and this coroutine, so the flag stays alive for
    // whichever of them uses it last.
    auto answered = std::make_shared<bool>(false);
    // The client calls back also offline, from its stored replies.
    TournamentManager::Init({this, [answered] { *answered = true; }});
    co_await Until([answered] { return *answered; });

    _isInitializing = false;
    _initializationRoutine = {};
    // Set before the callbacks run, so one that calls EnsureInitialization again is answered at
    // once instead of being queued.
    _isInitialized = true;
    ResolveActiveTournament();
    EnsureLocalBoardPlayer();
    // The list is swapped out before the loop, so a callback cannot change the vector being
    // walked.
    for (const Callback<bool>& callback : std::exchange(_initializationCallbacks, {})) callback(_isInitialized);
}

void TournamentBackendManager::Configure(const LeaderboardConfig& config) {
    // The game config's id wins over the leaderboard's. If neither is above zero, the id
    // configured earlier stays.
    const int gameId = CurrentConfig() ? CurrentConfig()->raceLeaderboardTournamentId : 0;
    if (gameId > 0) {
        _configuredTournamentId = gameId;
    } else if (config.leaderboardId > 0) {
        _configuredTournamentId = config.leaderboardId;
    }
    if (config.linkedRaceEventConfig) {
        // Replaces a race config that ResolveRaceEventConfig may have fixed earlier, so this is
        // the way to switch to another race.
        _configuredRaceEventConfig = config.linkedRaceEventConfig;
        editorFallbackRaceEventConfig = config.linkedRaceEventConfig;
    }
    ResolveActiveTournament();
}

void TournamentBackendManager::RefreshNow() {
    if (_isInitialized) {
        ResolveActiveTournament();
    } else {
        EnsureInitialization();
    }
}

// Which tournament

int TournamentBackendManager::ResolveTournamentId() const {
    // The sources from weakest to strongest are the fallback field, the configured id, the game
    // config and remote config. With a fallback of 5, a configured id of 7 and 0 in the game
    // config, the id is 7 unless remote config names another.
    int id = fallbackTournamentId;
    if (const GameConfig* config = CurrentConfig(); config && config->raceLeaderboardTournamentId > 0) {
        id = config->raceLeaderboardTournamentId;
    } else if (_configuredTournamentId > 0) {
        id = _configuredTournamentId;
    }
    return RemoteConfig::GetInt(TournamentIdRemoteKey, id);
}

int TournamentBackendManager::ResolveSegmentId() const {
    // A negative segment becomes 0.
    return std::max(0, RemoteConfig::GetInt(TournamentSegmentIdRemoteKey, fallbackSegmentId));
}

std::shared_ptr<Tournament> TournamentBackendManager::ResolveActiveTournament() {
    // Before the start has finished the client is not asked, and the current choice stays as it
    // is.
    if (!_isInitialized) return _activeTournament;
    std::shared_ptr<Tournament> choice;
    const int id = ResolveTournamentId();
    // The tournament with the resolved id is preferred until it is completed; an id of 0 or less
    // skips the lookup.
    if (const auto named = id > 0 ? TournamentManager::GetTournamentById(id) : nullptr;
        named && named->TournamentData.tournamentState != TournamentState::Completed) {
        choice = named;
    } else {
        const auto tournaments = TournamentManager::GetTournaments();
        const auto inState = [&](TournamentState state) {
            const auto found = std::ranges::find_if(tournaments, [state](const auto& tournament) {
                return tournament->TournamentData.tournamentState == state;
            });
            return found == tournaments.end() ? nullptr : *found;
        };
        // Otherwise a running tournament comes first, then a pending one, then simply the first in
        // the list, which may be a completed one. With no tournaments the choice is null.
        choice = inState(TournamentState::Running);
        if (!choice) choice = inState(TournamentState::Pending);
        if (!choice && !tournaments.empty()) choice = tournaments.front();
    }
    // The cached rows belong to the previous tournament; kept, they would supply the player's row
    // from the wrong board. The comparison is by pointer, so a new object for the same tournament
    // clears them too.
    if (choice != _activeTournament) _lastBoardPlayers.clear();
    _activeTournament = choice;
    return choice;
}

bool TournamentBackendManager::HasJoinedActiveTournament() const {
    return _activeTournament && _activeTournament->HasJoined;
}

std::shared_ptr<social::TournamentResult> TournamentBackendManager::GetTournamentResultById(int tournamentId) const {
    if (!_isInitialized) return nullptr;
    // An id of 0 or less stands for the currently resolved tournament.
    return TournamentManager::GetTournamentResultById(tournamentId <= 0 ? ResolveTournamentId() : tournamentId);
}

std::optional<int> TournamentBackendManager::ClientBucketSize() const {
    // None means that client buckets are switched off, which is different from any size.
    if (!RemoteConfig::GetBool(ClientBucketEnabledRemoteKey, false)) return std::nullopt;
    const int size = RemoteConfig::GetInt(ClientBucketSizeRemoteKey, DefaultBucketSize);
    // The smallest bucket is 2: sizes of 1, 0 or -4 all become 2, while 3 stays 3.
    return size < 3 ? 2 : size;
}

bool TournamentBackendManager::IsClientBucketAutoFillEnabled() const {
    return RemoteConfig::GetBool(ClientBucketAutoFillRemoteKey, false);
}

// The race's window

const RaceEventConfig* TournamentBackendManager::ResolveRaceEventConfig(const RaceEventConfig* fallbackConfig) {
    // The first call settles the race config, from the caller's if it gives one and otherwise from
    // the fallback field; later calls do not change it.
    if (!_configuredRaceEventConfig) {
        _configuredRaceEventConfig =
            fallbackConfig ? RaceEventConfigId::Of(fallbackConfig) : editorFallbackRaceEventConfig;
    }
    // A caller asking about a different race gets null, which TryGetCurrentOrNextRaceWindow turns
    // into false, so one race is not shown with the window of another.
    if (fallbackConfig && RaceEventConfigId::Of(fallbackConfig) != _configuredRaceEventConfig) return nullptr;
    return _configuredRaceEventConfig.Get();
}

bool TournamentBackendManager::TryGetCurrentOrNextRaceWindow(const RaceEventConfig* fallbackConfig, DateTime now,
                                                             RaceEventWindow& window, bool& isActiveNow) {
    // Both outputs are reset first, so an early false leaves no values from a previous call.
    window = {};
    isActiveNow = false;
    const RaceEventConfig* config = ResolveRaceEventConfig(fallbackConfig);
    if (!config) return false;
    window = CurrentOrNextRaceWindow(*config, scheduleAnchor(), now, isActiveNow);
    return window.IsValid();
}

bool TournamentBackendManager::IsRaceActiveNow(const RaceEventConfig* fallbackConfig) {
    RaceEventWindow window;
    bool isActiveNow = false;
    // Measured by server time. A window that is found but has not started yet still counts as not
    // active.
    return TryGetCurrentOrNextRaceWindow(fallbackConfig, TimeManager::GetCurrentServerDateTime(), window,
                                         isActiveNow) &&
           isActiveNow;
}

// The player's row

void TournamentBackendManager::EnsureLocalBoardPlayer() {
    const auto bridge = SocialManager::Instance();
    // Made only once and only when there is a player; an existing row keeps its score.
    if (_localBoardPlayer || !bridge || !bridge->CurrentPlayer) return;
    BoardPlayer row;
    row.FillBaseData(*bridge->CurrentPlayer);
    row.score = 0;
    _localBoardPlayer = row;
}

bool TournamentBackendManager::TryGetLocalBoardPlayer(std::optional<BoardPlayer>& row) {
    if (const auto socialId = CurrentSocialId()) {
        // A row from the last fetched board replaces the local one. If the player is not on that
        // board, the last known row remains.
        const auto own = std::ranges::find(_lastBoardPlayers, socialId, &BoardPlayer::socialId);
        if (own != _lastBoardPlayers.end()) _localBoardPlayer = own->Clone();
    }
    row.reset();
    // The caller gets a copy, so editing it does not alter the stored row.
    if (_localBoardPlayer) row = _localBoardPlayer->Clone();
    return row.has_value();
}

std::optional<BoardPlayer> TournamentBackendManager::LocalRow() {
    std::optional<BoardPlayer> row;
    TryGetLocalBoardPlayer(row);
    return row;
}

BoardRows TournamentBackendManager::CacheBoardPlayers(const BoardRows& rows) {
    _lastBoardPlayers.clear();
    for (const BoardPlayer& row : rows) _lastBoardPlayers.push_back(row.Clone());
    // Called for its side effect: it takes the player's row from the board just cached into
    // _localBoardPlayer.
    LocalRow();
    // The cache and the caller each get their own rows, so a caller may sort or edit the result.
    BoardRows copies;
    for (const BoardPlayer& row : _lastBoardPlayers) copies.push_back(row.Clone());
    return copies;
}

// Requests

std::string TournamentBackendManager::UnresolvedText() const {
    return fmt::format("Tournament {} could not be resolved.", ResolveTournamentId());
}

void TournamentBackendManager::JoinTournament(Callback<BoardRows> onResponse, Callback<std::string> onError) {
    const auto tournament = ResolveActiveTournament();
    if (!tournament) return onError(UnresolvedText());
    // Someone who has already joined only needs the board, so no second join is sent.
    if (tournament->HasJoined) {
        return tournament->GetBoard(
            {this, [this, onResponse](const BoardRows& rows) { onResponse(CacheBoardPlayers(rows)); }});
    }
    tournament->Join({this,
                      [this, onResponse](const BoardRows& rows) {
                          // The rows are cached and delivered before OnBackendUpdated, so its
                          // listeners already see the player's new row.
                          onResponse(CacheBoardPlayers(rows));
                          OnBackendUpdated.Invoke();
                      }},
                     onError, ResolveSegmentId());
}

bool TournamentBackendManager::TryGetBoard(Callback<BoardRows> onResponse, Callback<std::string> onError) {
    EnsureInitialization({this, [this, onResponse, onError](bool succeeded) {
                              if (!succeeded) return onError("Tournament backend initialization failed.");
                              const auto tournament = _activeTournament;
                              if (!tournament) return onError(UnresolvedText());
                              // Joining on opening the board needs a running tournament that is
                              // not yet joined, and the remote switch, whose default is the
                              // autoJoinRunningTournament field. In the other cases the board is
                              // fetched without joining.
                              if (tournament->IsRunning() && !tournament->HasJoined &&
                                  RemoteConfig::GetBool(TournamentAutoJoinRemoteKey, autoJoinRunningTournament)) {
                                  return JoinTournament(onResponse, onError);
                              }
                              tournament->GetBoard({this, [this, onResponse](const BoardRows& rows) {
                                                        onResponse(CacheBoardPlayers(rows));
                                                    }});
                          }});
    // True says only that the request was accepted; rows or an error come through the callbacks.
    return true;
}

void TournamentBackendManager::EnsureJoinedThen(Callback<> then, Callback<std::string> onError) {
    // When already joined, `then` runs at once within this call; otherwise it waits for the join,
    // and a failed join goes to onError instead.
    if (_activeTournament && _activeTournament->HasJoined) return then();
    JoinTournament({this, [then](const BoardRows&) { then(); }}, onError);
}

bool TournamentBackendManager::AddScore(int scoreToAdd, Callback<std::optional<BoardPlayer>> onResponse,
                                        Callback<std::string> onError) {
    // Nothing to add, so the known row is answered at once, without a request and without waiting
    // for the start. That row may be none.
    if (scoreToAdd <= 0) {
        onResponse(LocalRow());
        return true;
    }
    EnsureInitialization(
        {this, [=, this](bool succeeded) {
             if (!succeeded) return onError("Tournament backend initialization failed.");
             if (!_activeTournament) return onError(UnresolvedText());
             if (!_activeTournament->IsRunning()) {
                 return onError("Cannot add score while tournament is not running.");
             }
             // Held by the callbacks below, so the score and the following board request go to the
             // tournament that was checked, even if the active one changes during the join.
             const auto tournament = _activeTournament;
             EnsureJoinedThen({this,
                               [=, this] {
                                   tournament->AddScore(
                                       scoreToAdd,
                                       {this,
                                        [=, this] {
                                            // The row has to exist before the points can be added
                                            // to it locally.
                                            EnsureLocalBoardPlayer();
                                            if (_localBoardPlayer) {
                                                // Counts the points before the new board arrives:
                                                // 120 plus 30 gives 150. If that board has the
                                                // player's row, its score replaces this one; if not,
                                                // 150 is what the caller gets.
                                                _localBoardPlayer->score =
                                                    std::max(0, SaturatingAdd(_localBoardPlayer->score, scoreToAdd));
                                            }
                                            AnswerWithBoard(tournament, onResponse);
                                        }},
                                       onError);
                               }},
                              onError);
         }});
    return true;
}

void TournamentBackendManager::AnswerWithBoard(const std::shared_ptr<Tournament>& tournament,
                                               Callback<std::optional<BoardPlayer>> onResponse) {
    tournament->GetBoard({this, [this, onResponse](const BoardRows& rows) {
                              // Caching comes first, because LocalRow reads the player's row from
                              // the cache.
                              CacheBoardPlayers(rows);
                              onResponse(LocalRow());
                          }});
}

bool TournamentBackendManager::ClaimResult(Callback<> onResponse, Callback<std::string> onError, int tournamentId,
                                           Callback<std::string> onGone) {
    // Also null before the start has finished, so a claim made that early ends in onError and
    // false.
    const auto result = GetTournamentResultById(tournamentId);
    if (!result) {
        onError(fmt::format("Tournament result {} could not be resolved.", ResolveTournamentId()));
        return false;
    }
    result->Claim(onResponse, onError, onGone);
    // True means that the claim was handed to the result; how it ended comes through one of the
    // callbacks.
    return true;
}

}  // namespace qs
