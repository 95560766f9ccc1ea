/*
 * Signs JSON bodies, posts them and boils the outcome down to a ReplyStatus. PostJson passes the
 * signed request to Fetch, which turns the network's callback into something to await, then hands
 * the body of a success to ReadBody. A standard exception from any of these steps ends in
 * PostJson's catch. Ids and the secret are read from their slots when a request is made.
 */
#include "services/publisher/json_post.h"

#include <future>

#include "engine/async/completion_source.h"
#include "engine/base/build_info.h"
#include "engine/net/crypto.h"
#include "engine/net/network.h"
#include "services/publisher/identity.h"
#include "services/publisher/settings.h"

namespace qs {
namespace {

struct PublisherSession : Object {
    std::string id = NewUuid();
};

HttpRequest SignedPost(std::string url, std::string body, int timeoutSeconds) {
    HttpRequest request{.method = "POST", .url = std::move(url), .timeout = static_cast<double>(timeoutSeconds)};
    // The signature covers the exact bytes that are sent, so it is made before the body is moved
    // into the request.
    request.headers = {{"Content-Type", "application/json"},
                       {std::string(GameIdHeader), Slot<Settings>().gameId},
                       {std::string(SignatureHeader), SignBody(body, Slot<Identity>().gameSecret)}};
    request.body = std::move(body);
    return request;
}

/// A long body is read on another thread, so that it does not hold a frame up; in lockstep at once, as the frame in
/// which another thread finishes would depend on the wall clock.
Task ReadBody(std::string body, detail::ReadFunction read, void* data) {
    constexpr std::size_t LongBodyBytes = 64 << 10;
    const auto parse = [&] { read(Json::Parse(body), data, JsonStyle::Save); };
    if (body.size() < LongBodyBytes || Slot<Network>().IsLockstep()) co_return parse();

    // The thread uses `body`, `read` and `data` by reference from this coroutine's frame. Should
    // the frame be destroyed early, the future goes before them and waits for the thread, as
    // futures from std::async do.
    std::future<void> parsed = std::async(std::launch::async, parse);
    co_await Until([&] { return parsed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // Rethrows here what the parse threw, so that PostJson can catch it.
    parsed.get();
}

}  // namespace

Ref<Object> PublisherCore() { return Slot<PublisherSession>(); }

BaseRequest::BaseRequest()
    : tormalisId(Slot<Identity>().userId),
      gameId(Slot<Settings>().gameId),
      sessionId(Slot<PublisherSession>().id),
      appVersion(build::Version) {}

std::string SignBody(std::string_view body, std::string_view secret) {
    return Base64UrlEncode(HmacSha256(secret, body));
}

TaskOf<HttpResult> Fetch(HttpRequest request) {
    const CompletionSource<HttpResult> result;
    Slot<Network>().Send(std::move(request),
                         {PublisherCore(), [result](const HttpResult& reply) { result.SetResult(reply); }});
    co_return co_await result.Result();
}

TaskOf<ReplyStatus> detail::PostJson(std::string url, std::string body, int timeoutSeconds, ReadFunction read,
                                     void* data) {
    ReplyStatus status;
    try {
        HttpResult result = co_await Fetch(SignedPost(std::move(url), std::move(body), timeoutSeconds));
        status = {.responseCode = result.status,
                  .errorMessage = result.error,
                  .isNetworkError = result.IsTransportError(),
                  .isHttpError = result.IsErrorStatus()};
        if (status.isHttpError) status.errorBody = std::move(result.body);
        if (status.IsSuccess() && read && !result.body.empty()) co_await ReadBody(std::move(result.body), read, data);
    } catch (const std::exception& error) {
        // Whatever went wrong, the caller gets its answer: the loading screen waits for one.
        status.isNetworkError = true;
        // responseCode keeps what was set before the throw: a 200 whose body does not parse ends
        // with code 200 and isNetworkError true.
        status.errorMessage = error.what();
    }
    co_return status;
}

}  // namespace qs
