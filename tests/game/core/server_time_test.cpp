/*
 * Runs the server clock against a real UDP socket on loopback that plays the time server. The test
 * drives both ends: each frame lets the client's task go on, and between frames the socket is
 * polled for a request and may answer it. The replies carry New Year 2024, far from the device's
 * clock, so it is plain which source a time came from.
 */
#include <arpa/inet.h>
#include <sys/socket.h>

#include <unistd.h>
#include <fstream>
#include <thread>

#include "engine/base/time.h"
#include "engine/net/network.h"
#include "game/core/core_test.h"
#include "game/core/time/server_time_utility.h"
#include "game/core/time/time_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

using Datagram = std::vector<std::uint8_t>;

constexpr std::int64_t NewYear2024 = 1'704'067'200;

// The whole seconds stand at byte 40 in network order, counted from 1900 as NTP does:
// 3,913,056,000 less 2,208,988,800 is NewYear2024. The fraction after them is all ones, nearly a
// second, which would show in the result if it were added. Other sizes cut the end or pad it with
// zeros.
Datagram NewYearReply(std::size_t size = 48) {
    Datagram reply(48);
    const std::uint32_t seconds = htonl(3'913'056'000u);
    std::memcpy(&reply[40], &seconds, sizeof seconds);
    std::fill(reply.begin() + 44, reply.end(), 0xff);
    reply.resize(size);
    return reply;
}

/// A UDP socket on loopback, which never blocks.
class TimeServerSocket {
public:
    // No port is given, so the system picks a free one and getsockname reads it back.
    TimeServerSocket() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~TimeServerSocket() { close(socket_); }

    /// Whether a request has come.
    bool Receive() {
        Datagram request(512);
        socklen_t size = sizeof client;
        const auto length = recvfrom(socket_, request.data(), request.size(), MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&client), &size);
        if (length < 0) return false;
        request.resize(length);
        requests.push_back(request);
        return true;
    }
    void Send(const Datagram& reply, sockaddr_in to) const {
        sendto(socket_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }

    std::uint16_t port = 0;
    sockaddr_in client{};
    std::vector<Datagram> requests;

private:
    int socket_ = socket(AF_INET, SOCK_DGRAM, 0);
};

class ServerTime : public CoreTest {
protected:
    /// Runs a sync of three attempts to its end.
    ServerTimeUtility& Sync(int timeoutMs, const std::function<void()>& onRequest) {
        Slot<Network>().SetLockstep(true);
        auto& clock = Slot<ServerTimeUtility>();
        // Two retries after the first attempt make three.
        const Routine sync = StartTask(clock, clock.InitializeAsync({"127.0.0.1", server.port}, timeoutMs, 2));
        while (sync.IsRunning()) {
            // Until the sync ends, the clock gives the device's time.
            EXPECT_EQ(clock.GetServerTimeUnixSeconds(), Clock::UtcNow().UnixSeconds());
            if (server.Receive()) onRequest();
            RunFrames(1);
        }
        return clock;
    }

    TimeServerSocket server;
};

TEST_F(ServerTime, RetriesAShortReplyAndThenRunsOnWhateverTheDeviceSays) {
    // The first reply, a byte short, is refused and a second request follows; 60 bytes are
    // accepted.
    const auto& clock =
        Sync(3000, [&] { server.Send(NewYearReply(server.requests.size() == 1 ? 47 : 60), server.client); });

    Datagram request(48);
    request[0] = 0x1B;
    EXPECT_THAT(server.requests, testing::ElementsAre(request, request));
    EXPECT_TRUE(clock.IsUsingServerTime());

    // Three days on the device's clock change nothing; 2.5 s of running add 2 whole seconds.
    Clock::Advance(TimeSpan::FromDays(3));
    RunSeconds(2.5);
    EXPECT_EQ(clock.GetServerTimeUnixSeconds(), NewYear2024 + 2);
}

TEST_F(ServerTime, IgnoresStrangersAndFallsBackAfterThreeAttempts) {
    const TimeServerSocket stranger;
    // The reply reaches the right client but comes from another port than the one asked, so each
    // attempt runs out.
    const auto& clock = Sync(300, [&] { stranger.Send(NewYearReply(), server.client); });

    EXPECT_EQ(server.requests.size(), 3u);
    EXPECT_TRUE(clock.UsedLocalFallback());
    EXPECT_EQ(clock.GetServerTimeUnixSeconds(), Clock::UtcNow().UnixSeconds());
}

using ServerTimeAtBoot = GameTest;

TEST_F(ServerTimeAtBoot, TheGameStartsWithoutWaitingForTheReply) {
    TimeServerSocket server;
    // The port is known only at run time, so the settings are written here, before the launch that
    // needs them.
    std::ofstream(game.Options().saveDir / "settings.json")
        << fmt::format(R"({{"timeServerHost": "127.0.0.1", "timeServerPort": {}}})", server.port);
    game.Launch();
    EXPECT_EQ(TimeManager::GetCurrentServerDateTime().Year(), 2026);

    game.WaitUntil(
        [&] {
            // The wait's condition also plays the server, since nothing else answers the request.
            if (server.Receive()) server.Send(NewYearReply(), server.client);
            return Slot<ServerTimeUtility>().IsInitialized();
        },
        "the time");
    EXPECT_EQ(TimeManager::GetCurrentServerDateTime().Date(), DateTime(2024, 1, 1));
}

}  // namespace
}  // namespace qs
