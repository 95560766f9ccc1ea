#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/social/client/request/social_const.h"
#include "services/publisher/json_post.h"
#include "services/publisher/tagged_log.h"

// What every social request shares: its body, and how its reply becomes a value or an error text.
namespace qs::social {

constexpr int NoTimeout = 0;

/// The base of nearly every request body.
struct SocialBaseData : BaseRequest {
    SocialBaseData();

    /// The device's time in Unix milliseconds when the record was made.
    std::int64_t requestId;
};
BOOST_DESCRIBE_STRUCT(SocialBaseData, (BaseRequest), (requestId))

/// The body of an error status, from any endpoint.
struct TournamentErrorResponse {
    static constexpr JsonName JsonNames[] = {{"ErrorCode", "error_code"}, {"Message", "msg"}};

    std::int64_t ErrorCode = 0;
    std::string Message;
};
BOOST_DESCRIBE_STRUCT(TournamentErrorResponse, (), (ErrorCode, Message))

/// A reply that is only checked for being a JSON object.
struct EmptyResponse {};
BOOST_DESCRIBE_STRUCT(EmptyResponse, (), ())

/// Never fails: a missing or unreadable body gives a record that says so.
TournamentErrorResponse GetTournamentErrorResponse(const ReplyStatus& reply);

/// Whether the status is 200 or 201 and the body could be read.
bool IsAccepted(const ReplyStatus& reply);
/// Why a reply was not accepted; for an error status, the backend's message.
std::string ErrorMessage(const ReplyStatus& reply);
/// The same, but for an error status "Error <code>: <message>".
std::string ErrorText(const ReplyStatus& reply);
/// Why a reply that should carry a record is of no use.
std::string MissingRecordMessage(const ReplyStatus& reply);

/// Sends a request record to an endpoint of the current environment.
template <class T, class Request>
TaskOf<JsonReply<T>> Post(std::string_view endpoint, const Request& request, int timeoutSeconds,
                          std::string_view argument = {}) {
    return PostJson<T>(SocialConst::Api(endpoint, argument), ToJsonText(request), timeoutSeconds);
}

/// The rule of the callback-style clients: only a 200 reply carries data.
template <class T>
TaskOf<JsonReply<T>> HandleResponse(TaskOf<JsonReply<T>> request) {
    constexpr int Ok = 200;
    JsonReply<T> reply = co_await request;
    if (reply.responseCode != Ok) reply.data.reset();
    co_return reply;
}

/// Throws a `std::runtime_error` with the `ErrorText` unless the reply is accepted.
void RequireAccepted(const ReplyStatus& reply);

/// The rule of the team and inbox clients: 200 and 201 carry data, and anything else throws.
template <class T>
TaskOf<std::optional<T>> DataOrThrow(TaskOf<JsonReply<T>> request) {
    JsonReply<T> reply = co_await request;
    RequireAccepted(reply);
    co_return std::move(reply.data);
}

/// Whether the API host answers a plain GET, within the remote time-out of that key.
TaskOf<bool> CheckServerHealth(std::string timeoutKey, TaggedLog log);

}  // namespace qs::social
