#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/net/loopback_server.h"
#include "services/local_backend/backend_state.h"

namespace qs::backend {

/// The teams' chat over WebSockets. A team's channel is "team_" and its id, and is open to its members only.
class ChatServer {
public:
    using Peer = LoopbackServer::Peer;

    ChatServer(LoopbackServer& server, BackendState& state, std::function<std::int64_t()> clock)
        : server_(server), state_(state), clock_(std::move(clock)) {}

    /// Accepts a handshake whose token is signed, in date and the named player's; throws a `Refusal` for any other.
    void Admit(Peer peer, const ReceivedRequest& request);
    void Forget(Peer peer) { sessions_.erase(peer); }
    void HandleMessage(Peer peer, const std::string& text);

    /// Adds a line about the team itself.
    void Announce(Team& team, const std::string& type, Json notice);
    bool IsOnline(std::string_view socialId) const;
    std::vector<Peer> Peers() const;

private:
    struct Session {
        std::string socialId;
        std::set<std::string> channels;
    };

    /// The payload of the answer, if there is one.
    Json Perform(Session& session, const Json& envelope);
    void Publish(Team& team, const std::string& senderId, const std::string& type, Json payload);
    void GiveHelp(Team& team, const std::string& helperId, const std::string& messageId);
    void Broadcast(const Team& team, const char* type, const Json& payload);
    void Send(Peer peer, const char* type, const Json& channel, Json payload);

    LoopbackServer& server_;
    BackendState& state_;
    std::function<std::int64_t()> clock_;
    std::map<Peer, Session> sessions_;
    int lastEventId_ = 0;
};

}  // namespace qs::backend
