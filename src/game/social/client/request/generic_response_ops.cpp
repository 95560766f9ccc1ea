/*
 * Judges replies and turns failures into text or exceptions for the social requests. IsAccepted is
 * the shared test for success, and the message functions draw on the parsed error body or on the
 * reply's own message. A separate health check reports whether the server answers.
 */
#include "game/social/client/request/generic_response_ops.h"

#include <stdexcept>

#include "engine/base/clock.h"
#include "services/publisher/remote_config.h"

namespace qs::social {

// The id is the time at which the request object is built, not the time of sending.
SocialBaseData::SocialBaseData() : requestId(Clock::UtcNow().UnixMilliseconds()) {}

// A parse error does not leave this function. Code 0 stands for an empty body or a JSON null, and
// -1 for a body that cannot be parsed.
TournamentErrorResponse GetTournamentErrorResponse(const ReplyStatus& reply) {
    const TournamentErrorResponse missing{0, "Error code is null"};
    if (reply.errorBody.empty()) return missing;
    try {
        return ParseJson<std::optional<TournamentErrorResponse>>(reply.errorBody).value_or(missing);
    } catch (const JsonError& error) {
        return {-1, fmt::format("Error parsing response, error: {}", error.what())};
    }
}

// Other codes are refused even when the request itself succeeded, for example 204.
bool IsAccepted(const ReplyStatus& reply) {
    constexpr int Ok = 200;
    constexpr int Created = 201;
    return reply.IsSuccess() && (reply.responseCode == Ok || reply.responseCode == Created);
}

std::string ErrorMessage(const ReplyStatus& reply) {
    return reply.isHttpError ? GetTournamentErrorResponse(reply).Message : reply.errorMessage;
}

std::string ErrorText(const ReplyStatus& reply) {
    if (!reply.isHttpError) return reply.errorMessage;
    const TournamentErrorResponse error = GetTournamentErrorResponse(reply);
    // Code 7 with the message "Full" gives "Error 7: Full", where ErrorMessage gives just "Full".
    return fmt::format("Error {}: {}", error.ErrorCode, error.Message);
}

// For callers that found no data: an accepted reply has no error to quote, so it gets a text of
// its own.
std::string MissingRecordMessage(const ReplyStatus& reply) {
    return IsAccepted(reply) ? "Response is null" : ErrorMessage(reply);
}

void RequireAccepted(const ReplyStatus& reply) {
    if (!IsAccepted(reply)) throw std::runtime_error(ErrorText(reply));
}

// The parameters are taken by value, because the coroutine can outlive the caller's arguments.
TaskOf<bool> CheckServerHealth(std::string timeoutKey, TaggedLog log) {
    constexpr int DefaultTimeout = 5;
    const double timeout = RemoteConfig::GetInt(timeoutKey, DefaultTimeout);
    const HttpResult result = co_await Fetch({.url = SocialConst::HealthCheckEp(), .timeout = timeout});
    if (result.IsSuccess()) {
        log.Info("Server is healthy: {}", result.body);
    } else {
        log.Warning("Server health check failed: {}", result.error);
    }
    co_return result.IsSuccess();
}

}  // namespace qs::social
