#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/event.h"

namespace qs {

/// Where the network time is asked for.
struct TimeServer {
    static constexpr std::uint16_t NtpPort = 123;

    std::string host;
    std::uint16_t port = NtpPort;
};

/// A clock that the player cannot set: asked of a time server once, it runs on by itself. Until then it is the
/// device's. There is one for the launch, `Slot<ServerTimeUtility>()`.
class ServerTimeUtility : public Object {
public:
    /// With true for the server's time, false for the device's.
    Event<bool> OnInitializationCompleted;

    /// Asks up to `retryCount` + 1 times, and then runs on from the device's time instead.
    Task InitializeAsync(TimeServer server, int timeoutMs, int retryCount, CancellationToken token = {});
    /// Asks once. Throws when no sound reply comes.
    TaskOf<std::int64_t> QueryNtpUnixSecondsAsync(TimeServer server, int timeoutMs, CancellationToken token = {});

    std::int64_t GetServerTimeUnixSeconds() const;
    bool IsInitialized() const { return sync_.has_value(); }
    /// This and the one below tell tests which clock won; nothing in the game asks.
    bool IsUsingServerTime() const { return sync_ && sync_->fromServer; }
    bool UsedLocalFallback() const { return sync_ && !sync_->fromServer; }

private:
    struct Sync {
        std::int64_t unixSeconds;
        double realTime;
        bool fromServer;
    };

    void CompleteSync(std::int64_t unixSeconds, bool fromServer);

    std::optional<Sync> sync_;
};

}  // namespace qs
