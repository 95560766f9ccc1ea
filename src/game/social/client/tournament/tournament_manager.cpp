/*
 * Forwards the game's calls to one service object that holds the state. Lookups of tournaments and
 * results first check that the initial fetch is done, and otherwise log an error and return an
 * empty answer.
 */
#include "game/social/client/tournament/tournament_manager.h"

#include "game/social/client/tournament/tournament_manager_service.h"
#include "game/social/client/tournament/tournament_ops.h"

namespace qs::social::TournamentManager {
namespace {

TournamentManagerService& Service() { return Slot<TournamentManagerService>(); }

bool CheckInitialized() {
    if (!IsInitialized()) TaggedLog{"SocialTournament"}.Error("TournamentManager is not initialized.");
    return IsInitialized();
}

}  // namespace

void Init(Callback<> onComplete) { Service().Init(std::move(onComplete)); }

bool IsInitialized() { return Service().IsInitialized(); }

std::vector<std::shared_ptr<Tournament>> GetTournaments() {
    if (!CheckInitialized()) return {};
    // Returns a copy of the list, whose pointers still lead to the service's own tournaments: the
    // list stays as it is, while their data changes with later fetches.
    return Service().GetTournaments();
}

std::shared_ptr<Tournament> GetTournamentById(int tournamentId) {
    return CheckInitialized() ? Service().GetTournamentById(tournamentId) : nullptr;
}

std::shared_ptr<TournamentResult> GetTournamentResultById(int tournamentId) {
    return CheckInitialized() ? Service().GetTournamentResultById(tournamentId) : nullptr;
}

// Works without the check; before the first reply it builds on 0 instead of the backend's time.
std::int64_t GetServerTime() { return Service().GetServerTime(); }

void IsOnline(Callback<bool> onResult) {
    StartTask(PublisherCore(), [onResult]() -> Task { onResult(co_await TournamentOps::TournamentHealthCheck()); });
}

Event<>& OnTournamentsUpdated() { return Service().OnTournamentsUpdated; }

}  // namespace qs::social::TournamentManager
