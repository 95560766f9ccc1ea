/*
 * Runs an HTTP and WebSocket server inside the game and answers from its own state. A request
 * enters through `HandleRequest`, which may hand it to a forced fault; otherwise `Answer` admits a
 * chat handshake or calls `Route`, which checks the signature, finds a handler by path, runs it
 * and saves the state. Handlers throw to refuse, and `Answer` turns that into an error reply. Chat
 * messages go through the chat server to the same state and file.
 */
#include "services/local_backend/local_backend.h"

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/net/crypto.h"
#include "engine/net/url.h"
#include "services/local_backend/chat_server.h"
#include "services/local_backend/routes.h"
#include "services/local_backend/state_file.h"
#include "services/publisher/connectivity.h"
#include "services/publisher/identity.h"
#include "services/publisher/json_post.h"
#include "services/publisher/settings.h"

namespace qs {
namespace {

using backend::Refusal;
using backend::Status;

constexpr std::string_view ApiPrefix = "/proxy/api/v1";
constexpr std::string_view ChatPath = "/chat_server/api/v1/ws/tz";
constexpr std::size_t RememberedCount = 256;

backend::Routes AllRoutes() {
    using namespace backend;
    Routes all;
    // `merge` keeps the entry that is already there, so if two tables held the same path, the
    // earlier one in this list would win.
    for (const auto routes :
         {PlayerRoutes, TournamentRoutes, TeamRoutes, InboxRoutes, HonorWallRoutes, LeaderboardRoutes})
        all.merge(routes());
    return all;
}

/// The target without its query and the API's prefix.
std::string PathOf(const ReceivedRequest& request) {
    // Without a '?' `find` gives `npos` and `substr` takes the whole target.
    // "/proxy/api/v1/player?x=1" becomes "/player".
    const std::string path = request.target.substr(0, request.target.find('?'));
    return path.starts_with(ApiPrefix) ? path.substr(ApiPrefix.size()) : path;
}

/// Replaces the second segment of "/a/b/c" by "*", and returns it decoded.
std::string TakeArgument(std::string& path) {
    const std::size_t first = path.find('/', 1);
    const std::size_t last = path.rfind('/');
    if (first >= last) return {};
    const std::string argument = path.substr(first + 1, last - first - 1);
    path.replace(first + 1, argument.size(), "*");
    return PercentDecode(argument).value_or("");
}

void RequireSignature(const ReceivedRequest& request) {
    // The signature covers the body exactly as received, so it has to be checked on the raw text
    // and not on parsed JSON.
    const std::string expected = SignBody(request.body, Slot<Identity>().gameSecret);
    if (!SignaturesMatch(FindHeader(request.headers, SignatureHeader), expected) ||
        FindHeader(request.headers, GameIdHeader) != Slot<Settings>().gameId) {
        throw Refusal(Status::Unauthorized, "Bad signature");
    }
}

template <class T>
void Remember(std::deque<T>& latest, const T& item) {
    latest.push_back(item);
    if (latest.size() > RememberedCount) latest.pop_front();
}

}  // namespace

struct LocalBackend::World {
    World(LoopbackServer& server, Options given) : options(std::move(given)), chat(server, state, options.clock) {}

    // Members are initialized in this order, and each needs the ones above: the file takes its
    // path from the options, the state is loaded from the file, and the chat keeps a reference to
    // the state.
    Options options;
    backend::StateFile file{options.file};
    backend::BackendState state = file.Load();
    backend::ChatServer chat;
    backend::Routes routes = AllRoutes();
};

void LocalBackend::StartIfNeeded(Options options) {
    Settings& settings = Slot<Settings>();
    Endpoints& hosts =
        settings.environment == TormalisEnvironment::Production ? settings.production : settings.development;
    if (!hosts.apiBaseUrl.empty()) return;
    try {
        const auto& started =
            Context::Current().Provide<LocalBackend>(std::make_unique<LocalBackend>(std::move(options)));
        // Reached only once the server has been constructed; after a failure the address stays
        // empty.
        hosts.apiBaseUrl = started.BaseUrl();
        if (hosts.chatBaseUrl.empty()) hosts.chatBaseUrl = started.BaseUrl("ws");
    } catch (const std::runtime_error& error) {
        Log::Warning("The local backend cannot start, so the game is offline: {}", error.what());
    }
}

// `server_` is declared before `world_`, so it exists when the chat takes its reference and is
// destroyed after it.
LocalBackend::LocalBackend(Options options) : world_(std::make_unique<World>(server_, std::move(options))) {
    server_.OnRequest.Add(this, &LocalBackend::HandleRequest);
    server_.OnMessage.Add(this, &LocalBackend::HandleChatMessage);
    server_.OnSocketEnded.Add(this, [this](Peer peer, const WebSocketEnd&) { world_->chat.Forget(peer); });
}

// Defined here because deleting `World` through its `unique_ptr` needs the complete type, which
// the header only declares.
LocalBackend::~LocalBackend() = default;

std::vector<ReceivedRequest> LocalBackend::Requests(std::string_view path) const {
    std::vector<ReceivedRequest> found;
    for (const ReceivedRequest& request : requests_) {
        if (PathOf(request) == path) found.push_back(request);
    }
    return found;
}

void LocalBackend::PushToChat(const WebSocketMessage& message, std::size_t fragmentSize) {
    for (const Peer peer : world_->chat.Peers()) server_.Send(peer, message, fragmentSize);
}

void LocalBackend::CloseChat(std::optional<int> status) {
    // `Peers` returns a list of its own, so a session that is forgotten during the loop does not
    // disturb it.
    for (const Peer peer : world_->chat.Peers()) server_.CloseSocket(peer, status);
}

void LocalBackend::DropChat() {
    for (const Peer peer : world_->chat.Peers()) server_.Drop(peer);
}

void LocalBackend::HandleRequest(Peer peer, const ReceivedRequest& request) {
    // Comes first, so that a request made while offline is not remembered and uses up no fault.
    if (!Slot<Connectivity>().reachable) return server_.Drop(peer);
    Remember(requests_, request);
    const auto faults = faults_.find(PathOf(request));
    if (faults == faults_.end() || faults->second.empty()) return Answer(peer, request);
    // The fault is passed by value, so the task has its own copy when the queue drops the front
    // entry.
    StartTask(this, Misbehave(peer, request, faults->second.front()));
    faults->second.pop_front();
}

void LocalBackend::HandleChatMessage(Peer peer, const WebSocketMessage& message) {
    if (!Slot<Connectivity>().reachable) return server_.Drop(peer);
    Remember(chatReceived_, message.data);
    world_->chat.HandleMessage(peer, message.data);
    // Saved after each message, whether or not it changed the state.
    world_->file.Save(world_->state);
}

// Takes the request and the fault by value, since the caller's references may be gone when the
// task resumes after the delay.
Task LocalBackend::Misbehave(Peer peer, ReceivedRequest request, Fault fault) {
    if (fault.delay > 0) co_await RealSeconds(fault.delay);
    if (fault.lose) {
        try {
            // The handler runs and the state is saved, but the reply is discarded. A refusal is
            // swallowed too, as there is nobody to tell.
            Route(request);
        } catch (const Refusal&) {
        } catch (const JsonError&) {
        }
    } else if (fault.drop) {
        server_.Drop(peer);
    } else if (fault.rawReply) {
        server_.ReplyRaw(peer, *fault.rawReply);
    } else if (fault.status) {
        server_.Reply(peer, *fault.status, fault.body);
    } else {
        // A fault with nothing but a delay ends here, as a late but normal answer.
        Answer(peer, request);
    }
}

void LocalBackend::Answer(Peer peer, const ReceivedRequest& request) {
    const auto refuse = [&](Status status, const char* message) {
        const int code = static_cast<int>(status);
        server_.Reply(peer, code, Json::Object({{"error_code", code}, {"msg", message}}).Dump());
    };
    try {
        if (request.wantsWebSocket && PathOf(request) == ChatPath) return world_->chat.Admit(peer, request);
        server_.Reply(peer, static_cast<int>(Status::Ok), Route(request).Dump());
    } catch (const Refusal& refusal) {
        refuse(refusal.status, refusal.what());
    } catch (const JsonError& error) {
        refuse(Status::BadRequest, error.what());
    } catch (...) {
        // An unexpected error still ends the connection, so the client is not left waiting, and
        // then goes on to the caller.
        server_.Drop(peer);
        throw;
    }
}

Json LocalBackend::Route(const ReceivedRequest& request) {
    if (request.method == "GET" && request.target == "/") return Json::Object({{"status", "ok"}});
    if (request.method != "POST") throw Refusal(Status::NotFound, "No such endpoint");
    // Must precede `FindOrRegister`, or a request with a bad signature could add an account.
    RequireSignature(request);

    std::string path = PathOf(request);
    // A path registered as it stands is tried before its middle is taken for an argument.
    const std::string argument = world_->routes.contains(path) ? "" : TakeArgument(path);
    const auto route = world_->routes.find(path);
    // `PathOf` returns a target without the prefix unchanged, so a bare "/player" would find its
    // route; the second test refuses it.
    if (route == world_->routes.end() || !request.target.starts_with(ApiPrefix))
        throw Refusal(Status::NotFound, "No such endpoint");

    // `call` refers to this object, so it has to live until the handler returns.
    const Json body = Json::Parse(request.body);
    backend::Call call{.body = body,
                       .argument = argument,
                       .caller = world_->state.FindOrRegister(body["tormalis_id"].AsString()),
                       .state = world_->state,
                       .chat = world_->chat,
                       .calendar = world_->options.race,
                       .now = world_->options.clock()};
    Json reply = route->second(call);
    // A handler that throws skips the save.
    world_->file.Save(world_->state);
    return reply;
}

}  // namespace qs
