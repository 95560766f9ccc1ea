/*
 * Checks the HTTP client against a server in the same process, with replies given byte by byte. A
 * request ends in exactly one result: a whole reply with its status and body, or status 0 with an
 * error text. Further tests pin down in which frame a result arrives, both in real time and in
 * lockstep. The encoding helpers are checked at the end against known values.
 */
#include "engine/base/time.h"
#include "engine/net/crypto.h"
#include "engine/net/loopback_server.h"
#include "engine/net/url.h"
#include "support/net_test.h"

namespace qs {
namespace {

using Peer = LoopbackServer::Peer;
using HttpTest = NetTest;

TEST_F(HttpTest, ReadsWholeRepliesAndFailsOnAllOthers) {
    const std::string big(2000, 'x');
    // Status 0 with an empty body stands for a reply that was refused or cut short. Statuses of
    // four digits are accepted, those of five are not. An interim 100 is skipped, and a redirect
    // is reported as a failure instead of being followed.
    const struct {
        std::string bytes;
        int status;
        std::string body;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}", 200, "{}"},
        {"HTTP/1.1 4003 Ended\r\nContent-Length: 2\r\n\r\nno", 4003, "no"},
        {"HTTP/1.1 4002\r\nContent-Length: 0\r\n\r\n", 4002, ""},
        {"HTTP/1.1 204 No Content\r\n\r\n", 204, ""},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\r\n\r\nto the end", 200, "to the end"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n1\r\nc\r\n0\r\n\r\n", 200, "abc"},
        {"", 0, ""},
        {"<html>\r\n", 0, ""},
        {big, 0, ""},
        {"HTTP/1.1 40002 Ended\r\n\r\n", 0, ""},
        {"HTTP/1.1 200 OK\r\nContent-Le", 0, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n{}", 0, ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n", 0, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2000\r\n\r\n" + big, 0, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999\r\n\r\n", 0, ""},
        {"HTTP/1.1 200 OK\r\n\r\n" + big, 0, ""},
        {"HTTP/1.1 302 Found\r\nLocation: /sign-in\r\nContent-Length: 0\r\n\r\n", 0, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.bytes.substr(0, 70));
        LoopbackServer server;
        server.OnRequest.Add(server, [&](Peer peer, const ReceivedRequest&) { server.ReplyRaw(peer, expected.bytes); });
        // The limit of 1000 bytes is below the 2000 of the big text, which must fail whether its
        // length is declared, left open or not preceded by any header.
        const HttpResult result = Send({.url = server.BaseUrl(), .maxReplyBytes = 1000});
        EXPECT_EQ(result.status, expected.status);
        EXPECT_EQ(result.body, expected.body);
        // The error text is empty exactly when the result is a success, so callers may test
        // either.
        EXPECT_EQ(result.error.empty(), result.IsSuccess());
    }
}

TEST_F(HttpTest, RefusesWhatCannotBeSent) {
    LoopbackServer server;
    EXPECT_EQ(Send({.url = "ftp://127.0.0.1/"}).error, "Malformed URL");
    // A line break in the URL or in a header value would end the line early and let the rest pass
    // as another header, so both are refused.
    EXPECT_EQ(Send({.url = server.BaseUrl() + "/a b\r\nX: y"}).error, "Malformed URL");
    EXPECT_EQ(Send({.url = server.BaseUrl(), .headers = {{"A", "b\r\nC: d"}}}).error,
              "A request header holds a line break");
    // Refused before anything is sent. No packet could reach the broadcast address in any case.
    EXPECT_EQ(Send({.url = "http://255.255.255.255/"}).error, "Another machine is reached only over https or wss");
    // Also on this machine, only the one loopback address leads to the server.
    EXPECT_THAT(Send({.url = fmt::format("http://127.0.0.2:{}", server.Port())}).error,
                testing::HasSubstr("Cannot connect"));
}

TEST_F(HttpTest, TimesOutInRealTimeAndAnswersOnce) {
    LoopbackServer server;
    std::optional<Peer> waiting;
    // Keeps the connection without answering, so that the test can reply after the timeout.
    server.OnRequest.Add(server, [&](Peer peer, const ReceivedRequest&) { waiting = peer; });
    Catch<HttpResult> results;
    Slot<Network>().Send({.url = server.BaseUrl(), .timeout = 2}, results);
    PumpUntil([&] { return waiting.has_value(); });

    // Stops game time. The timeout of two seconds must still pass: nothing has come after 1.9
    // seconds, and the error is there after 2.1.
    Time::SetScale(0);
    RunSeconds(1.9);
    EXPECT_TRUE(results.empty());
    RunSeconds(0.2);
    // Comes after the result was given, and must not produce a second one in the frames that
    // follow.
    server.Reply(*waiting, 200, "late");
    RunFrames(20);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error, "Request timeout");
}

TEST_F(HttpTest, InRealTimeWhatAServerOfThisLaunchAnswersAtOnceArrivesInTheNextFrame) {
    LoopbackServer server;
    int served = 0;
    server.OnRequest.Add(server, [&](Peer peer, const ReceivedRequest& request) {
        ++served;
        // A dropped connection must be reported as promptly as a reply, as a failure.
        if (request.target == "/dropped") return server.Drop(peer);
        server.Reply(peer, 200, "{}");
    });
    for (const std::string path : {"/", "/dropped"}) {
        SCOPED_TRACE(path);
        served = 0;
        Catch<HttpResult> results;
        // Sent after the frame's poll, with time to reach the server before the frame ends, which serves it.
        engine().Frame(FrameSeconds, [&] {
            Slot<Network>().Send({.url = server.BaseUrl() + path}, results);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        });
        // The server has handled the request by the end of the sending frame, but the result is
        // held back until the next one.
        EXPECT_EQ(served, 1);
        EXPECT_TRUE(results.empty());
        engine().Frame(FrameSeconds);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].IsSuccess(), path == "/");
    }
}

TEST_F(HttpTest, InLockstepRequestsAreServedAndAnsweredInOrderInTheNextFrame) {
    Slot<Network>().SetLockstep(true);
    LoopbackServer server;
    int served = 0;
    server.OnRequest.Add(server, [&](Peer peer, const ReceivedRequest& request) {
        // Numbers the requests in the order in which they are served; "/held" gets no reply and
        // takes no number.
        if (request.target != "/held") server.Reply(peer, 200, request.body + "=" + std::to_string(served++));
    });
    Catch<HttpResult> results;
    // Sent first on purpose: a request that stays unanswered must not hold up those behind it.
    Slot<Network>().Send({.url = server.BaseUrl() + "/held"}, results);
    for (int i = 0; i < 20; ++i) Slot<Network>().Send({"POST", server.BaseUrl(), {}, std::to_string(i)}, results);

    RunFrames(1);
    ASSERT_EQ(results.size(), 20u);
    // Request 7 yields "7=7" only if it was served as number 7, and it stands at index 7 only if
    // the answers kept that order too.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(results[i].body, fmt::format("{0}={0}", i));
}

TEST(Crypto, MatchesPublishedVectors) {
    // The second case of RFC 4231.
    EXPECT_EQ(Base64UrlEncode(HmacSha256("Jefe", "what do ya want for nothing?")),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM");
    // The bits split into 62, 63 and 60, which the URL alphabet writes as "-", "_" and "8".
    // Padding is left out.
    EXPECT_EQ(Base64UrlEncode("\xfb\xff"), "-_8");
    EXPECT_EQ(Base64UrlDecode("-_8"), "\xfb\xff");
    // Refused are a single character, which holds too few bits for a byte, the standard alphabet,
    // padding, and a space.
    for (const char* bad : {"a", "+/8", "-_8=", "a b"}) EXPECT_FALSE(Base64UrlDecode(bad)) << bad;
    EXPECT_THAT(NewUuid(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"));
    // Letters, digits and "-._~" stay as they are; other bytes become a percent sign and two
    // capital hex digits.
    EXPECT_EQ(PercentEncode("aZ9-._~ /?&%\n"), "aZ9-._~%20%2F%3F%26%25%0A");
}

}  // namespace
}  // namespace qs
