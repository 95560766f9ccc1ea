#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/event.h"

namespace qs::social {

class Tournament;
class TournamentResult;

/// What the game sees of the tournament client. Asking for tournaments before the first fetch has completed is an
/// error, and finds none.
namespace TournamentManager {

/// Fetches the list, which never fails, and calls back. The first call also starts the periodic refresh.
void Init(Callback<> onComplete);
bool IsInitialized();

std::vector<std::shared_ptr<Tournament>> GetTournaments();
std::shared_ptr<Tournament> GetTournamentById(int tournamentId);
/// The result of that tournament's latest schedule.
std::shared_ptr<TournamentResult> GetTournamentResultById(int tournamentId);

/// The backend's clock as last seen plus the real time since, in Unix seconds.
std::int64_t GetServerTime();
void IsOnline(Callback<bool> onResult);

/// Raised after a refresh that changed the list, after a join and after a claim.
Event<>& OnTournamentsUpdated();

}  // namespace TournamentManager
}  // namespace qs::social
