/*
 * Asks a time server over UDP, and pairs the answer with the engine's real time at that moment.
 * Later readings add the real time that has passed since, so no further request is made.
 * InitializeAsync drives the query and its retries, and ends in CompleteSync with either the
 * server's time or the device's.
 */
#include "game/core/time/server_time_utility.h"

#include <span>
#include <stdexcept>

#include "engine/async/completion_source.h"
#include "engine/base/clock.h"
#include "engine/base/time.h"
#include "engine/net/network.h"

namespace qs {
namespace {

constexpr std::size_t PacketSize = 48;
/// No leap warning, version 3, client mode.
constexpr std::uint8_t RequestHeader = 0x1B;
constexpr std::size_t TransmitSecondsOffset = 40;
// Being signed 64-bit, it makes the subtraction in ReadReply signed too: 2'208'988'860 on the wire
// gives Unix time 60.
constexpr std::int64_t SecondsFrom1900To1970 = 2'208'988'800;
constexpr float RetryPauseSeconds = 0.3f;

std::uint32_t ReadUInt32BigEndian(std::span<const std::uint8_t> buffer, std::size_t startIndex) {
    std::uint32_t value = 0;
    // The most significant byte comes first: 00 00 01 02 gives 258 on any processor.
    for (const std::uint8_t byte : buffer.subspan(startIndex, sizeof value)) value = value << 8 | byte;
    return value;
}

std::int64_t ReadReply(const UdpResult& result, const std::string& host) {
    switch (result.outcome) {
        case UdpOutcome::LookupFailed: throw std::runtime_error("DNS lookup failed for host: " + host);
        case UdpOutcome::TimedOut: throw std::runtime_error("NTP request timed out.");
        case UdpOutcome::Failed: throw std::runtime_error(result.error);
        case UdpOutcome::Replied: break;
    }
    // This must come before the read, since subspan does not check that bytes 40 to 43 exist.
    if (result.datagram.size() < PacketSize) throw std::runtime_error("Invalid NTP response.");
    // The fraction that follows never adds up to a whole second.
    return ReadUInt32BigEndian(result.datagram, TransmitSecondsOffset) - SecondsFrom1900To1970;
}

}  // namespace

Task ServerTimeUtility::InitializeAsync(TimeServer server, int timeoutMs, int retryCount, CancellationToken token) {
    for (int attempt = 0; attempt <= retryCount; ++attempt) {
        // The pause stands before a retry, so the last failure falls through to the device's time
        // without waiting.
        if (attempt > 0) co_await RealSeconds(RetryPauseSeconds, token);
        token.ThrowIfCancellationRequested();
        try {
            CompleteSync(co_await QueryNtpUnixSecondsAsync(server, timeoutMs, token), true);
            co_return;
        } catch (const std::runtime_error&) {
            // Being offline is ordinary.
        }
    }
    CompleteSync(Clock::UtcNow().UnixSeconds(), false);
}

TaskOf<std::int64_t> ServerTimeUtility::QueryNtpUnixSecondsAsync(TimeServer server, int timeoutMs,
                                                                 CancellationToken token) {
    token.ThrowIfCancellationRequested();
    UdpRequest request{.host = server.host, .port = server.port, .timeout = timeoutMs / 1000.0};
    request.datagram.resize(PacketSize);
    request.datagram.front() = RequestHeader;

    const CompletionSource<UdpResult> reply;
    // The callback's copy of the source shares its state with the local one, which is how setting
    // the result wakes the await below.
    Slot<Network>().Exchange(std::move(request), {this, [reply](const UdpResult& result) { reply.SetResult(result); }});
    co_return ReadReply(co_await reply.Result(token), server.host);
}

std::int64_t ServerTimeUtility::GetServerTimeUnixSeconds() const {
    if (!sync_) return Clock::UtcNow().UnixSeconds();
    // The cast drops the fraction: 2.9 seconds after a sync at 100 the clock reads 102.
    return sync_->unixSeconds + static_cast<std::int64_t>(Time::RealNow() - sync_->realTime);
}

void ServerTimeUtility::CompleteSync(std::int64_t unixSeconds, bool fromServer) {
    // Stored before the event, so that listeners already read the new clock.
    sync_ = Sync{unixSeconds, Time::RealNow(), fromServer};
    OnInitializationCompleted.Invoke(fromServer);
}

}  // namespace qs
