/*
 * Checks TLS, WebSockets and UDP against servers written in Python, so that a mistake shared by
 * the engine's own client and server cannot hide. Most tests send the peer a word that tells it
 * how to behave and then wait for what comes back. Next hands out what was caught in order, so
 * each test has to take messages in the sequence in which the peer sends them. Several tests end a
 * connection by a fault and check that the end is reported to whoever waits.
 */
#include "engine/net/web_socket.h"
#include "support/net_test.h"
#include "support/python_peer.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Talks to the servers of peer.py.
class PeerTest : public NetTest {
protected:
    std::uint16_t Port(std::string_view server) const { return peer_.Port(server); }

    // Waits for the outcome of the opening. An empty text means that the socket is open.
    std::string Connect(WebSocket& socket, const std::string& url, HttpHeaders headers = {}) {
        Catch<std::string> error;
        socket.Connect(url, std::move(headers), error);
        return Next(error);
    }

    /// A socket of the plain server, past its greeting, with what it hears.
    struct Talk {
        WebSocket socket;
        Catch<WebSocketMessage> messages;
        Catch<WebSocketEnd> ends;
    };

    std::unique_ptr<Talk> StartTalk() {
        auto talk = std::make_unique<Talk>();
        // The listeners are attached before connecting, since the server speaks first and its
        // greeting could otherwise be missed.
        talk->messages.Listen(talk->socket.OnMessage);
        talk->ends.Listen(talk->socket.OnEnded);
        const std::string error = Connect(talk->socket, fmt::format("ws://127.0.0.1:{}/", Port("plain")));
        // Throws because the ASSERT macros can only be used in functions that return void.
        if (!error.empty()) throw std::runtime_error(error);
        // Takes the greeting away, so that the first message a test sees is the answer to its own
        // text.
        Next(talk->messages);
        return talk;
    }

private:
    PythonPeer peer_;
};

TEST_F(PeerTest, TlsTakesOnlyATrustedCertificateThatNamesTheHost) {
    const struct {
        const char* server;
        const char* host;
        const char* error;
    } cases[] = {
        {"good", "localhost", ""},
        {"good", "127.0.0.1", "IP address mismatch"},
        {"otherName", "localhost", "hostname mismatch"},
        {"untrusted", "localhost", "self-signed certificate"},
        {"plain", "localhost", "TLS handshake failed"},
    };
    for (const auto& [server, host, error] : cases) {
        SCOPED_TRACE(fmt::format("{} as {}", server, host));
        const HttpResult page = Send({.url = fmt::format("https://{}:{}/page", host, Port(server))});
        // An empty expected error marks the case that must succeed. Every text contains the empty
        // one, so there the body is what proves success.
        EXPECT_EQ(page.body, *error ? "" : "hello") << page.error;
        EXPECT_THAT(page.error, HasSubstr(error));

        WebSocket socket;
        const std::string failure = Connect(socket, fmt::format("wss://{}:{}/?token=secret", host, Port(server)));
        EXPECT_EQ(socket.GetState(), *error ? WebSocket::State::Closed : WebSocket::State::Open);
        // The token in the query must not turn up in the error text, which may end up in logs.
        EXPECT_THAT(failure, testing::AllOf(HasSubstr(error), testing::Not(HasSubstr("secret"))));
    }
}

TEST_F(PeerTest, WebSocketSpeaksToAnotherImplementation) {
    for (const std::string& base :
         {fmt::format("ws://127.0.0.1:{}", Port("plain")), fmt::format("wss://localhost:{}", Port("good"))}) {
        SCOPED_TRACE(base);
        WebSocket socket;
        Catch<WebSocketMessage> messages;
        Catch<WebSocketEnd> ends;
        messages.Listen(socket.OnMessage);
        ends.Listen(socket.OnEnded);
        ASSERT_EQ(Connect(socket, base + "/ws?a=b%20c", {{"Authorization", "Bearer me"}}), "");
        // The server greets with the target and the Authorization header it received. The escape
        // %20 has to arrive as it was written.
        EXPECT_EQ(Next(messages).data, "/ws?a=b%20c Bearer me");

        const std::string large(200'000, 'z');
        // All six go out without waiting for answers, so the replies must keep their order. The
        // large text exceeds 65535 bytes and so needs the longest form of the length field.
        for (const std::string text : {"héllo", "", large.c_str(), "fragments", "ping", "leave"})
            socket.SendText(text, {});
        EXPECT_EQ(Next(messages).data, "héllo");
        EXPECT_EQ(Next(messages).data, "");
        // Compared inside EXPECT_TRUE so that a failure does not print 200,000 characters.
        EXPECT_TRUE(Next(messages).data == large);
        // The answer to "fragments" is delivered as one message of 16,484 characters, not piece by
        // piece.
        EXPECT_TRUE(Next(messages).data == std::string(8192, 'a') + std::string(8192, 'b') + std::string(100, 'c'));
        EXPECT_TRUE(Next(messages).binary);
        EXPECT_EQ(Next(ends).status, 1001);
    }
}

TEST_F(PeerTest, AGreetingDoesNotOvertakeTheOpeningInALongFrame) {
    WebSocket socket;
    Catch<WebSocketMessage> messages;
    messages.Listen(socket.OnMessage);
    socket.Connect(fmt::format("ws://127.0.0.1:{}/", Port("plain")), {}, {});
    // As when a scene connects while it is built: the server has spoken before this frame's poll.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // An extra poll outside a frame, which finds the end of the opening and the greeting waiting
    // together.
    Slot<Network>().Poll();

    PumpUntil([&] { return socket.GetState() == WebSocket::State::Open; });
    socket.SendText("echo", {});
    // The greeting must be the first message caught. Had it been lost or overtaken, the answer to
    // "echo" would stand here; None is the header that was not sent.
    EXPECT_EQ(Next(messages).data, "/ None");
}

TEST_F(PeerTest, WebSocketClosesCleanlyAndRefusesAHugeMessage) {
    const std::string url = fmt::format("ws://127.0.0.1:{}/", Port("plain"));
    WebSocket leaving, flooded;
    Catch<WebSocketEnd> ends;
    ends.Listen(leaving.OnEnded);
    ends.Listen(flooded.OnEnded);

    ASSERT_EQ(Connect(leaving, url), "");
    Catch<std::string> closed;
    leaving.Close(WebSocketEnd::NormalClosure, "bye", closed);
    EXPECT_EQ(Next(closed), "");
    // A socket that closes itself hears of it through the callback of Close, not through OnEnded.
    // This has to be checked before the second socket is used, because both share the same
    // catcher.
    EXPECT_TRUE(ends.empty());

    ASSERT_EQ(Connect(flooded, url), "");
    flooded.SendText("huge", {});
    EXPECT_THAT(Next(ends).error, HasSubstr("limit"));
}

TEST_F(PeerTest, AFrameOverTheLimitEndsTheConnectionAlsoRightAfterAMessage) {
    for (const std::string request : {"overlong", "overlong after hello"}) {
        SCOPED_TRACE(request);
        const auto talk = StartTalk();
        talk->socket.SendText(request, {});
        EXPECT_THAT(Next(talk->ends).error, HasSubstr("limit"));
        EXPECT_EQ(talk->socket.GetState(), WebSocket::State::Closed);
        // A message that arrived whole before the faulty frame is still delivered; the greeting
        // was already taken.
        EXPECT_EQ(talk->messages.size(), request.ends_with("hello") ? 1u : 0u);
    }
}

TEST_F(PeerTest, AConnectionThatFailsWhileClosingStillReportsItsEnd) {
    const auto talk = StartTalk();
    // The peer answers "deaf" and then sends a frame over the limit, which meets a socket that is
    // already closing.
    talk->socket.SendText("deaf, then overlong", {});
    EXPECT_EQ(Next(talk->messages).data, "deaf");
    Catch<std::string> closed;
    talk->socket.Close(WebSocketEnd::NormalClosure, "bye", closed);
    EXPECT_THAT(Next(talk->ends).error, HasSubstr("limit"));
    // The failure reaches both the end event and the callback of Close, so neither waits forever.
    EXPECT_THAT(closed, ElementsAre(HasSubstr("limit")));
    EXPECT_EQ(talk->socket.GetState(), WebSocket::State::Closed);
}

TEST_F(PeerTest, ACloseEndsInTimeBehindASendThatThePeerNeverTakes) {
    const auto talk = StartTalk();
    talk->socket.SendText("deaf", {});
    EXPECT_EQ(Next(talk->messages).data, "deaf");
    Catch<std::string> sent, closed;
    // 64 MiB is more than the system buffers for a peer that does not read, so the send stays
    // unfinished and the close has to queue behind it.
    talk->socket.SendText(std::string(64 << 20, 'x'), sent);
    talk->socket.Close(WebSocketEnd::NormalClosure, "bye", closed);
    const auto begun = std::chrono::steady_clock::now();
    // The close gives up with an error, and the send it waited behind must get its callback as
    // well.
    EXPECT_NE(Next(closed), "");
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(6));
    EXPECT_NE(Next(sent), "");
}

TEST_F(PeerTest, UdpTakesOnlyTheReplyOfWhoWasAsked) {
    const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    Catch<UdpResult> silent, answered;
    // Both exchanges ask the same server, which answers only the second. Its reply must not be
    // credited to the first.
    Slot<Network>().Exchange({"127.0.0.1", Port("udp"), bytes("silence"), 3}, silent);
    Slot<Network>().Exchange({"localhost", Port("udp"), bytes("abc"), 3}, answered);
    EXPECT_EQ(Next(answered).datagram, bytes("cba"));

    // Just short of the three seconds allowed; the 0.2 seconds below pass them.
    RunSeconds(2.9);
    EXPECT_TRUE(silent.empty());
    RunSeconds(0.2);
    EXPECT_EQ(Next(silent).outcome, UdpOutcome::TimedOut);

    // An IPv6 address is reported as a failed lookup, not as a timeout.
    Slot<Network>().Exchange({"::1", Port("udp")}, answered);
    EXPECT_EQ(Next(answered).outcome, UdpOutcome::LookupFailed);
}

}  // namespace
}  // namespace qs
