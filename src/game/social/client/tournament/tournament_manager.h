#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/event.h"

namespace qs::social {

class Tournament;
class TournamentResult;

/// The game's way in to tournaments. Asking for tournaments before the first fetch has completed is an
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

/// The list differs from before: through a refresh, a join or a claim.
Event<>& OnTournamentsUpdated();

}  // namespace TournamentManager
}  // namespace qs::social
