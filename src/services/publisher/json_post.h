#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/base/json_record.h"
#include "engine/net/messages.h"

namespace qs {

constexpr std::string_view SignatureHeader = "X-Signature";
constexpr std::string_view GameIdHeader = "X-Game-Id";

/// Owns the routines that outlive scenes, as every request to the publisher does.
Ref<Object> PublisherCore();

/// What the publisher's backend expects in every request body. A new one describes the current session.
struct BaseRequest {
    static constexpr bool SnakeCaseJson = true;

    BaseRequest();

    std::string tormalisId;
    std::string gameId;
    std::string sessionId;
    std::string appVersion;
};
BOOST_DESCRIBE_STRUCT(BaseRequest, (), (tormalisId, gameId, sessionId, appVersion))

/// How a JSON POST ended: with a network error, with an error status, or with neither.
struct ReplyStatus {
    bool IsSuccess() const { return !isNetworkError && !isHttpError; }

    int responseCode = 0;
    std::string errorMessage;
    /// No reply arrived, or one that could not be read.
    bool isNetworkError = false;
    bool isHttpError = false;
    /// The body of an error status.
    std::string errorBody;
};

template <class T>
struct JsonReply : ReplyStatus {
    /// Absent when the body was empty or null.
    std::optional<T> data;
};

/// The proof that a body comes from this game.
std::string SignBody(std::string_view body, std::string_view secret);

/// Sends any request and waits for its end.
TaskOf<HttpResult> Fetch(HttpRequest request);

namespace detail {
/// Posts a signed body, and reads the body of a success into `data` if there is a `read` function.
TaskOf<ReplyStatus> PostJson(std::string url, std::string body, int timeoutSeconds, ReadFunction read, void* data);
}  // namespace detail

/// Posts a signed JSON body and reads the reply as a `T`. It never throws. A time-out of 0 means none.
template <class T>
TaskOf<JsonReply<T>> PostJson(std::string url, std::string body, int timeoutSeconds) {
    std::optional<T> data;
    const detail::ReadFunction read = &detail::ReadValue<std::optional<T>>;
    ReplyStatus status = co_await detail::PostJson(std::move(url), std::move(body), timeoutSeconds, read, &data);
    if (!status.IsSuccess()) data.reset();
    co_return JsonReply<T>{std::move(status), std::move(data)};
}

/// The same for a reply whose body is not read.
inline TaskOf<ReplyStatus> PostJson(std::string url, std::string body, int timeoutSeconds) {
    return detail::PostJson(std::move(url), std::move(body), timeoutSeconds, nullptr, nullptr);
}

}  // namespace qs
