#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/local_backend/backend_state.h"
#include "services/local_backend/race_calendar.h"

// The backend's HTTP API. It spells its JSON out by hand and shares no record with the game's client.
namespace qs::backend {

class ChatServer;

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TournamentEnded = 4002
};

/// Thrown by a route, before it has changed anything, to answer with an error.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& message) : std::runtime_error(message), status(status) {}

    Status status;
};

/// One signed request, with all that its route may use.
struct Call {
    /// A member of the body. One that is missing or of another type makes the request a bad one.
    template <class T>
    T Get(std::string_view name) const {
        return FromJson<T>(body[name]);
    }

    const Json& body;
    /// What stands in the path in place of the route's "*".
    std::string argument;
    Account& caller;
    BackendState& state;
    ChatServer& chat;
    const RaceCalendar& calendar;
    std::int64_t now;
};

/// Handlers by path; each gives the body of its 200 reply.
using Routes = std::map<std::string, Json (*)(Call&), std::less<>>;

Routes PlayerRoutes();
Routes TournamentRoutes();
Routes TeamRoutes();
Routes InboxRoutes();
Routes HonorWallRoutes();
Routes LeaderboardRoutes();

// What several routes answer with. An unknown social id gives a profile without a name.
Json PlayerInfoJson(const BackendState& state, std::string_view socialId);
Json BoardRowJson(const BackendState& state, std::string_view socialId, int score);
/// The rows by score, highest first.
Json RankedJson(std::vector<Json> rows);
Json TeamJson(const Call& call, const Team& team);
std::string TimeText(std::int64_t unixSeconds);

/// The local backend cannot tell where a player is.
constexpr std::string_view PlayerCountry = "";
constexpr int ServerId = 1;

}  // namespace qs::backend
