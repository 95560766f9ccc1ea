/*
 * Runs the team chat over web sockets on top of the backend's state. Admit checks a player's token
 * and opens a session; HandleMessage then parses each message, lets Perform act on it and answers
 * with an ack or a denial. Changes to the chat go through Publish or GiveHelp, which alter the
 * team's stored lines and broadcast the result. A session receives broadcasts only after it has
 * sent connect for its team's channel.
 */
#include "services/local_backend/chat_server.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/net/crypto.h"
#include "engine/net/url.h"
#include "services/local_backend/routes.h"
#include "services/publisher/identity.h"
#include "services/publisher/settings.h"

namespace qs::backend {
namespace {

// The limit is per team. A line that drops out is gone from the history and can no longer receive
// help.
constexpr std::size_t KeptMessages = 200;
// Counted in bytes, not characters: a text of 1000 two-byte UTF-8 letters just fits.
constexpr std::size_t MaxTextBytes = 2000;
constexpr const char* SystemSender = "system-admin";

// Team id 12 gives "team_12". Clients must name the channel in exactly this form.
std::string ChannelOf(const Team& team) { return "team_" + team.id; }

/// The user that a valid token was made for. Tokens are dated by the device's clock, not the server's.
std::string TokenSubject(std::string_view token) {
    // In "h.c.s" the signed part is "h.c", the signature is "s" and the claims are "c".
    const std::size_t lastDot = token.rfind('.');
    const std::string_view signedPart = token.substr(0, lastDot);
    const std::string expected = Base64UrlEncode(HmacSha256(Slot<Identity>().gameSecret, signedPart));
    if (!SignaturesMatch(token.substr(lastDot + 1), expected))
        throw Refusal(Status::Unauthorized, "Bad token signature");

    // The claims are read only after the signature has matched. Base64 that cannot be decoded
    // turns into an empty text for the parser.
    const Json claims = Json::Parse(Base64UrlDecode(signedPart.substr(signedPart.find('.') + 1)).value_or(""));
    if (claims["iss"].AsString() != Slot<Settings>().gameId)
        throw Refusal(Status::Unauthorized, "Token of another game");
    // A token whose expiry equals the current second is already refused.
    if (claims["exp"].AsInt() <= Clock::UtcNow().UnixSeconds())
        throw Refusal(Status::Unauthorized, "Token has expired");
    return claims["sub"].AsString();
}

/// The latest lines before the one named, oldest first.
Json History(const Team& team, const Json& request) {
    // Without from_message_id the search below finds no line, so the history ends at the newest
    // message.
    const std::string before = FromJson<std::optional<std::string>>(request["from_message_id"]).value_or("");
    const auto last = std::ranges::find_if(
        team.messages, [&](const Json& line) { return !before.empty() && line["id"].AsString() >= before; });
    // The limit is clamped to the lines available, so a negative one gives none. With ids 1 to 5,
    // padded as Publish writes them, a request before 4 with limit 2 returns 2 and 3, and has_more
    // is true because 1 remains.
    const auto first = last - std::clamp<std::int64_t>(request["limit"].AsInt(), 0, last - team.messages.begin());
    return Json::Object({{"messages", Json::Array({first, last})}, {"has_more", first != team.messages.begin()}});
}

}  // namespace

// Ties the connection to one player. The token's subject must be the user of the account named by
// social_id, and the Authorization header must carry that same social id; a mismatch is refused
// before any session exists.
void ChatServer::Admit(Peer peer, const ReceivedRequest& request) {
    const std::string userId = TokenSubject(QueryParameter(request.target, "token"));
    const std::string socialId = QueryParameter(request.target, "social_id");
    const Account* account = state_.FindAccount(socialId);
    if (!account || account->userId != userId || FindHeader(request.headers, "Authorization") != "Bearer " + socialId) {
        throw Refusal(Status::Forbidden, "Token of another player");
    }
    // The session is stored before the socket is accepted, because HandleMessage expects to find
    // one for the peer. It starts without channels.
    sessions_[peer] = {socialId};
    server_.AcceptWebSocket(peer);
}

// The peer must have been admitted, since sessions_.at throws for an unknown one and that
// exception is not caught here. Text that is not JSON becomes a null envelope and takes the same
// path.
void ChatServer::HandleMessage(Peer peer, const std::string& text) {
    const Json envelope = Json::TryParse(text).value_or(Json());
    const auto answer = [&](const char* type, Json payload) {
        // Lets the client match the answer to the message it sent.
        payload.Set("source_event_id", envelope["id"]);
        Send(peer, type, envelope["channel"], std::move(payload));
    };
    try {
        // A null result, as connect gives, means that no ack is sent. For a new message the
        // broadcast goes out inside Perform, so a connected sender gets message_created before the
        // ack.
        if (Json ack = Perform(sessions_.at(peer), envelope); !ack.IsNull()) answer("acked", std::move(ack));
    } catch (const Refusal& refusal) {
        answer("denied", Json::Object({{"reason", refusal.what()}}));
    } catch (const JsonError&) {
        answer("denied", Json::Object({{"reason", "Malformed message"}}));
    }
}

// Membership is checked anew for each message, so a player who has left the team is refused even
// on an open connection. The team comes from the state, and the channel in the envelope only has
// to agree with it.
Json ChatServer::Perform(Session& session, const Json& envelope) {
    Team* team = state_.TeamOf(session.socialId);
    if (!team || ChannelOf(*team) != envelope["channel"].AsString())
        throw Refusal(Status::Forbidden, "Not a member of this team");

    const std::string& type = envelope["type"].AsString();
    const Json& payload = envelope["payload"];
    if (type == "connect") {
        // A set, so connecting twice does not double the broadcasts.
        session.channels.insert(ChannelOf(*team));
        return {};
    }
    if (type == "history_requested")
        return Json::Object({{"payload_type", "history_delivered"}, {"payload", History(*team, payload)}});

    if (type == "new_message") {
        const std::string& body = payload["body"].AsString();
        if (body.size() > MaxTextBytes) throw Refusal(Status::BadRequest, "Message is too long");
        Publish(*team, session.socialId, "text", Json::Object({{"text_message", body}}));
    } else if (type == "request_help") {
        // The amount must be positive, because GiveHelp treats a request as complete once it has
        // as many senders as were requested.
        const int requested = FromJson<int>(payload["requested"]);
        if (requested <= 0) throw Refusal(Status::BadRequest, "Nothing is requested");
        const Json help = Json::Object({{"requested", requested}, {"received", 0}, {"senders", Json::Array()}});
        Publish(*team, session.socialId, "help_request", Json::Object({{"help_request", help}}));
    } else if (type == "send_help") {
        GiveHelp(*team, session.socialId, payload["target_message_id"].AsString());
    } else {
        throw Refusal(Status::BadRequest, "Unknown message type");
    }
    return Json::Object({{"payload_type", type}, {"payload", Json::Object()}});
}

// The type serves twice: as the line's payload_type and as the key under which the notice sits in
// the payload.
void ChatServer::Announce(Team& team, const std::string& type, Json notice) {
    Publish(team, SystemSender, type, Json::Object({{type, std::move(notice)}}));
}

// Stores one line and sends it to the team. The ids share a counter with teams and letters, so
// they rise but may have gaps. Padding keeps text order equal to number order: "0000000009" sorts
// before "0000000010", while a bare "9" would sort after "10". History compares ids in the same
// way.
void ChatServer::Publish(Team& team, const std::string& senderId, const std::string& type, Json payload) {
    const Json sender = PlayerInfoJson(state_, senderId);
    // Clients sort ids as text.
    const Json line = Json::Object({{"id", fmt::format("{:010}", state_.NextId())},
                                    {"sender", senderId},
                                    {"sender_name", sender["player_name"]},
                                    {"sender_profile_picture", sender["profile_picture"]},
                                    {"payload_type", type},
                                    {"payload", std::move(payload)},
                                    {"created_at", clock_()},
                                    {"updated_at", clock_()},
                                    {"version", 1}});
    team.messages.push_back(line);
    // One line is added and at most one removed, the oldest. The broadcast below uses the local
    // copy, not an element of the vector.
    if (team.messages.size() > KeptMessages) team.messages.erase(team.messages.begin());
    Broadcast(team, "message_created", line);
}

// Adds a helper to a stored help request. The checks come before the first change, so a refused
// call leaves the line and the helper's count untouched.
void ChatServer::GiveHelp(Team& team, const std::string& helperId, const std::string& messageId) {
    const auto line = std::ranges::find(team.messages, messageId, [](const Json& any) { return any["id"].AsString(); });
    Json help = line == team.messages.end() ? Json() : (*line)["payload"]["help_request"];
    // Covers both an unknown message and a line that is no help request. The iterator is used
    // below only because this check has passed.
    if (help.IsNull()) throw Refusal(Status::NotFound, "Help request not found");

    auto senders = FromJson<std::vector<std::string>>(help["senders"]);
    if ((*line)["sender"].AsString() == helperId) throw Refusal(Status::Forbidden, "Cannot help yourself");
    if (std::ranges::count(senders, helperId) > 0) throw Refusal(Status::Conflict, "Already helped");
    // One sender counts as one unit: a request for 2 with two senders refuses a third.
    if (Count(senders) >= help["requested"].AsInt()) throw Refusal(Status::Conflict, "Help request is complete");

    senders.push_back(helperId);
    // Derived from the list of senders, so the two cannot drift apart.
    help.Set("received", Count(senders));
    help.Set("senders", ToJson(senders));
    // help is a copy, so it has to be written back into the line.
    line->Set("payload", Json::Object({{"help_request", help}}));
    line->Set("updated_at", clock_());
    // The id and the place in the chat stay the same; the first help raises the version from 1 to
    // 2.
    line->Set("version", (*line)["version"].AsInt() + 1);
    // Find cannot return null here, because Perform took the team from the helper's own
    // membership.
    ++team.Find(helperId)->helps;
    Broadcast(team, "message_updated", *line);
}

// A session keeps its channel after the player leaves the team, so membership is checked again
// before sending.
void ChatServer::Broadcast(const Team& team, const char* type, const Json& payload) {
    for (const auto& [peer, session] : sessions_) {
        if (session.channels.contains(ChannelOf(team)) && team.HasMember(session.socialId))
            Send(peer, type, ChannelOf(team), payload);
    }
}

// The envelope's id counts the events sent to all peers, so one broadcast reaches each peer under
// a different id. It is not the id of the chat line in the payload.
void ChatServer::Send(Peer peer, const char* type, const Json& channel, Json payload) {
    const Json envelope = Json::Object({{"id", std::to_string(++lastEventId_)},
                                        {"type", type},
                                        {"channel", channel},
                                        {"payload", std::move(payload)}});
    server_.Send(peer, {.data = envelope.Dump()});
}

// A player with several connections stays online until the last session is gone.
bool ChatServer::IsOnline(std::string_view socialId) const {
    return std::ranges::any_of(sessions_, [&](const auto& entry) { return entry.second.socialId == socialId; });
}

// Returns a copy, which stays usable when sessions_ changes afterwards.
std::vector<ChatServer::Peer> ChatServer::Peers() const {
    std::vector<Peer> peers;
    for (const auto& [peer, session] : sessions_) peers.push_back(peer);
    return peers;
}

}  // namespace qs::backend
