#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "game/core/mono_singleton.h"
#include "game/core/time/race_event_window.h"
#include "game/social/client/player/board_player.h"

namespace qs {

namespace social {
class Tournament;
class TournamentResult;
}  // namespace social

struct LeaderboardConfig;

/// Stands between the game and the race's server tournament: starts the tournament client once the social start has
/// answered, joins, reads boards, adds scores and claims results. It also answers when the race runs, from the race's
/// day schedule, never from the tournament's own dates. Each game scene has one, which starts the client anew.
class TournamentBackendManager : public MonoSingleton<TournamentBackendManager> {
public:
    static constexpr const char* TournamentIdRemoteKey = "race_tournament_id";
    static constexpr const char* TournamentSegmentIdRemoteKey = "race_tournament_segment_id";
    static constexpr const char* TournamentAutoJoinRemoteKey = "race_tournament_auto_join_enabled";
    static constexpr const char* ClientBucketEnabledRemoteKey = "race_tournament_client_bucket_enabled";
    static constexpr const char* ClientBucketSizeRemoteKey = "race_tournament_client_bucket_size";
    static constexpr const char* ClientBucketAutoFillRemoteKey = "race_tournament_client_bucket_autofill_enabled";

    int fallbackTournamentId = 1;
    int fallbackSegmentId = 0;
    bool autoJoinRunningTournament = false;
    /// The race asked about when nothing else names one.
    RaceEventConfigId editorFallbackRaceEventConfig;
    /// Where the race's schedule counts its days from; the race registers its own.
    DateTime (*scheduleAnchor)() = RaceEventConfig::DefaultAnchorLocal;

    /// Raised once the tournament client has reported a change, and after a join.
    Event<> OnBackendUpdated;

    bool IsInitialized() const { return _isInitialized; }
    bool HasJoinedActiveTournament() const;
    /// The result of the race's latest finished schedule; 0 or less names the race's tournament.
    std::shared_ptr<social::TournamentResult> GetTournamentResultById(int tournamentId) const;
    /// The bucket size, when the board is cut into buckets on the device.
    std::optional<int> ClientBucketSize() const;
    bool IsClientBucketAutoFillEnabled() const;

    void Configure(const LeaderboardConfig& config);
    /// Calls back with whether the start succeeded, at once when it has.
    void EnsureInitialization(Callback<bool> onDone = {});
    void RefreshNow();

    /// Answers only for its own race: false for another, which the caller then counts itself.
    bool TryGetCurrentOrNextRaceWindow(const RaceEventConfig* fallbackConfig, DateTime now, RaceEventWindow& window,
                                       bool& isActiveNow);
    bool IsRaceActiveNow(const RaceEventConfig* fallbackConfig);

    void JoinTournament(Callback<social::BoardRows> onResponse, Callback<std::string> onError = {});
    /// Always true: one of the two answers.
    bool TryGetBoard(Callback<social::BoardRows> onResponse, Callback<std::string> onError);
    /// Answers with the player's row after the points, or null for none. Nothing is sent for 0 or less.
    bool AddScore(int scoreToAdd, Callback<std::optional<social::BoardPlayer>> onResponse,
                  Callback<std::string> onError);
    /// A copy of the player's row of the last board, else of the one kept since the start; none before either.
    bool TryGetLocalBoardPlayer(std::optional<social::BoardPlayer>& row);
    /// False when there is no result of the player's to claim. `onGone` hears the server say that nothing is left to
    /// claim, if it is given.
    bool ClaimResult(Callback<> onResponse, Callback<std::string> onError, int tournamentId = 0,
                     Callback<std::string> onGone = {});

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Task InitializeWhenReady();
    void HandleTournamentsUpdated();
    void Subscribe();
    int ResolveTournamentId() const;
    int ResolveSegmentId() const;
    std::shared_ptr<social::Tournament> ResolveActiveTournament();
    const RaceEventConfig* ResolveRaceEventConfig(const RaceEventConfig* fallbackConfig);
    void EnsureLocalBoardPlayer();
    social::BoardRows CacheBoardPlayers(const social::BoardRows& rows);
    std::optional<social::BoardPlayer> LocalRow();
    std::string UnresolvedText() const;
    /// Calls `then` once joined, or `onError`.
    void EnsureJoinedThen(Callback<> then, Callback<std::string> onError);
    void AnswerWithBoard(const std::shared_ptr<social::Tournament>& tournament,
                         Callback<std::optional<social::BoardPlayer>> onResponse);

    std::vector<Callback<bool>> _initializationCallbacks;
    social::BoardRows _lastBoardPlayers;
    Routine _initializationRoutine;
    std::shared_ptr<social::Tournament> _activeTournament;
    std::optional<social::BoardPlayer> _localBoardPlayer;
    RaceEventConfigId _configuredRaceEventConfig;
    int _configuredTournamentId = 0;
    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _isSubscribed = false;
};

}  // namespace qs
