#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/json.h"
#include "engine/net/loopback_server.h"
#include "services/local_backend/race_calendar.h"

namespace qs {

/// Stands in for the publisher's social backend and chat server, on a free loopback port. It answers only POSTs that
/// carry this game's signature, and hangs up on everything while `Connectivity` says that nothing can be reached.
class LocalBackend : public Object {
public:
    struct Options {
        /// Where its state is kept; left empty, in memory.
        std::filesystem::path file;
        /// The game's server time in Unix seconds.
        std::function<std::int64_t()> clock;
        backend::RaceCalendar race;
    };

    /// What a test makes of one request.
    struct Fault {
        /// Real seconds before anything else happens.
        float delay = 0;
        /// The request has its effect, and its answer never comes, as when the player is cut off on its way back.
        bool lose = false;
        /// At most one of these replaces the answer; the request then has no effect.
        bool drop = false;
        std::optional<int> status;
        std::optional<std::string> rawReply;
        /// Goes with `status`.
        std::string body;
    };

    /// Unless the settings name a server for their environment, starts one in its slot and enters it in them.
    static void StartIfNeeded(Options options);

    explicit LocalBackend(Options options);
    ~LocalBackend() override;

    std::string BaseUrl(std::string_view scheme = "http") const { return server_.BaseUrl(scheme); }

    // For tests to steer and to inspect. A path is written as in "/tournament/score", without the API's prefix.

    /// Applies to the next request for that path; several are used in turn.
    void Force(const std::string& path, Fault fault) { faults_[path].push_back(std::move(fault)); }
    /// The latest requests for that path, oldest first.
    std::vector<ReceivedRequest> Requests(std::string_view path) const;
    /// The latest chat messages that have come in, oldest first.
    const std::deque<std::string>& ChatReceived() const { return chatReceived_; }
    /// Sends any message to everybody in the chat; a fragment size of 0 sends it as one frame.
    void PushToChat(const WebSocketMessage& message, std::size_t fragmentSize = 0);
    /// Ends every chat connection: with a close frame, which may have a status, or without a word.
    void CloseChat(std::optional<int> status);
    void DropChat();

private:
    using Peer = LoopbackServer::Peer;
    struct World;

    void HandleRequest(Peer peer, const ReceivedRequest& request);
    void HandleChatMessage(Peer peer, const WebSocketMessage& message);
    Task Misbehave(Peer peer, ReceivedRequest request, Fault fault);
    void Answer(Peer peer, const ReceivedRequest& request);
    Json Route(const ReceivedRequest& request);

    LoopbackServer server_;
    std::unique_ptr<World> world_;
    std::map<std::string, std::deque<Fault>> faults_;
    std::deque<ReceivedRequest> requests_;
    std::deque<std::string> chatReceived_;
};

}  // namespace qs
