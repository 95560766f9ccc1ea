/*
 * Checks the chat connection from its token and handshake to losses, retries, queued messages and
 * acknowledgements. Chat() is the outer service, which connects and retries; Client() is the
 * socket client below it, which sends, receives and raises events. Tests register a player first,
 * since a connect needs a social ID, then make the fake backend or a separate peer misbehave.
 * Results are gathered in Catch lists and taken out one by one with Next, so the order in which
 * they are read matters.
 */
#include "engine/base/time.h"
#include "engine/net/crypto.h"
#include "game/social/client/chat/jwt_helper.h"
#include "game/social/client/chat/tormalis_chat.h"
#include "game/social/social_test.h"
#include "services/publisher/identity.h"
#include "support/python_peer.h"

namespace qs::social {
namespace {

// Used both to look up the handshakes the backend received and to force its answers to them.
constexpr const char* ChatPath = "/chat_server/api/v1/ws/tz";

class ChatConnectionTest : public SocialTest {
protected:
    // Listens from the start, before a test can connect, so that the first status is not missed.
    ChatConnectionTest() { statuses.Listen(Chat().OnConnectionStatusChanged); }

    static TormalisChat& Chat() { return TormalisChat::Instance(); }
    static ChatClient& Client() { return *Chat().Client(); }
    static std::size_t Handshakes() { return Backend().Requests(ChatPath).size(); }

    // Takes the status of this connect out of the list, so that the next one a test reads is about
    // what it did itself. A failed ASSERT leaves this helper but not the test that called it.
    void Connect() {
        Register();
        ASSERT_TRUE(Await(Chat().ConnectAsync()));
        ASSERT_TRUE(Next(statuses));
    }

    /// Starts a connect whose result is kept.
    static void BeginConnect(Catch<bool>& results) {
        // The task writes to the results after its await, through a reference, so the list must
        // outlive the connect.
        StartTask(results, [&]() -> Task { results.push_back(co_await Chat().ConnectAsync()); });
    }

    Catch<bool> statuses;
};

TEST_F(ChatConnectionTest, TheTokenIsAnHs256Jwt) {
    // The token contains the time, so the whole text can be compared only with the clock set.
    Clock::Set(DateTime::FromUnixSeconds(1700000000));
    EXPECT_EQ(JwtHelper::GenerateJwtToken("u1", "g1", "secret"),
              "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
              "eyJzdWIiOiJ1MSIsImlzcyI6ImcxIiwiaWF0IjoxNzAwMDAwMDAwLCJleHAiOjE3MzExMDQwMDB9."
              "FRMlgGv1p1oBVe7X-SymqcpepONJPu5_qCYbta0017A");

    // The expiry is 31104000 seconds, or 360 days, after the issue time. Here the issue time still
    // fits in a signed 32-bit number and the expiry, 2171104000, does not. The quotes in the user
    // id must come out escaped, or the id would add a claim of its own.
    Clock::Set(DateTime::FromUnixSeconds(2140000000));
    EXPECT_THAT(JwtHelper::GenerateJwtToken("u\",\"x\":\"", "g1", "secret"),
                HasSubstr(Base64UrlEncode(R"({"sub":"u\",\"x\":\"","iss":"g1","iat":2140000000,"exp":2171104000})")));
}

TEST_F(ChatConnectionTest, ConnectsOnceAndLogsNoToken) {
    Register();
    Catch<bool> results;
    BeginConnect(results);
    BeginConnect(results);
    // The second call is refused at once while the first is still connecting, so its false arrives
    // before the first one's true. A call made when already connected returns true without another
    // handshake.
    EXPECT_FALSE(Next(results));
    EXPECT_TRUE(Next(results));
    EXPECT_TRUE(Await(Chat().ConnectAsync()));

    ASSERT_EQ(Handshakes(), 1u);
    const ReceivedRequest handshake = Backend().Requests(ChatPath)[0];
    // Built again from the same identity. It matches only while the clock gives the same second as
    // at the handshake, because the token holds its issue time.
    const std::string token =
        JwtHelper::GenerateJwtToken(Slot<Identity>().userId, "quillstone", Slot<Identity>().gameSecret);
    EXPECT_EQ(handshake.target, fmt::format("{}?social_id={}&token={}", ChatPath, MyId(), token));
    EXPECT_EQ(FindHeader(handshake.headers, "Authorization"), "Bearer " + MyId());
    // The address is logged three times, each time up to the token's name, and the token itself
    // must not appear.
    EXPECT_EQ(Logged("&token="), 3);
    EXPECT_EQ(Logged(token), 0);
}

TEST_F(ChatConnectionTest, AnIdIsEscapedOrRefusedAndAFailedFirstConnectIsNotRetried) {
    EXPECT_FALSE(Await(Chat().ConnectAsync()));
    EXPECT_TRUE(HasWarning("Pre-connection error: Player social ID is empty for ConnectAsync."));
    // The id goes into a request header, where its line break would begin a new header. It has to
    // be refused before a request is sent, hence no handshakes.
    Force("/player", 200, R"({"social_id":"a\r\nX-Admin: 1"})");
    Register();
    EXPECT_FALSE(Await(Chat().ConnectAsync()));
    EXPECT_EQ(Handshakes(), 0u);

    // This id is odd but can be sent: & and the space are escaped as %26 and %20, so they do not
    // split the query.
    Force("/player/save", 200, R"({"social_id":"a&b c"})");
    Social::Instance().UpdatePlayer({}, {}, {}, {});
    Settle();
    Catch<bool> results;
    BeginConnect(results);
    // The connect is still undecided after 14.9 seconds and later ends in a single false. One
    // handshake in all that time shows that a first connect which fails is not tried again.
    RunSeconds(14.9);
    EXPECT_THAT(results, IsEmpty());
    RunSeconds(60);
    EXPECT_THAT(results, ElementsAre(false));
    ASSERT_EQ(Handshakes(), 1u);
    EXPECT_THAT(Backend().Requests(ChatPath)[0].target, HasSubstr("?social_id=a%26b%20c&token="));
    // The tokens begin with ey, as the expected one above does, so this finds a logged token
    // whatever its contents.
    EXPECT_EQ(Logged("token=ey"), 0);
}

TEST_F(ChatConnectionTest, ALossIsRetriedFiveTimesWithGrowingWaits) {
    Connect();
    // One refusal for each of the five retries. They are used up by the end, so the connect made
    // by hand there succeeds.
    for (int i = 0; i < 5; ++i) Force(ChatPath, 503);
    Backend().DropChat();
    EXPECT_FALSE(Next(statuses));

    std::vector<int> attempts;
    for (std::size_t seen = Handshakes(); Time::Now() < 200; RunFrames(1)) {
        // The exchange returns the old count while storing the new one, so a time is noted in the
        // frame in which a handshake arrives.
        if (std::exchange(seen, Handshakes()) != Handshakes()) attempts.push_back(RoundToInt(Time::Now()));
    }
    // The first retry comes 2 seconds after the loss. The gaps after it are 19, 23, 31 and 45
    // seconds, which fits waits of 4, 8, 16 and 30 on top of 15 seconds for each failed attempt.
    EXPECT_THAT(attempts, ElementsAre(2, 21, 44, 75, 120));
    EXPECT_EQ(Logged("Max reconnection attempts reached. Stopping reconnection process."), 1);
    EXPECT_FALSE(Chat().IsAttemptingReconnection());
    EXPECT_TRUE(Await(Chat().ConnectAsync()));
}

TEST_F(ChatConnectionTest, ACloseHasItsReasonAndAnyConnectEndsTheRetrying) {
    Connect();
    Catch<ConnectionStatusEventArgs> changes;
    changes.Listen(Client().ConnectionStatusChanged);
    // A close with a status gives the name of that status as its reason; one without a status
    // gives a fixed text.
    const std::pair<std::optional<int>, const char*> cases[] = {{1000, "NormalClosure"},
                                                                {{}, "Connection closed by server"}};
    for (const auto& [status, reason] : cases) {
        Backend().CloseChat(status);
        EXPECT_EQ(Next(changes).Reason, reason);
        EXPECT_TRUE(Chat().IsAttemptingReconnection());
        // Made while the retry is still waiting. It must end that wait, which is logged once for
        // each of the two cases.
        EXPECT_TRUE(Await(Chat().ConnectAsync()));
        EXPECT_TRUE(Next(changes).IsConnected);
    }
    EXPECT_EQ(Logged("Reconnection delay task was cancelled."), 2);

    // A disconnect we ask for is not a loss: no change is raised and no retry follows, though 5
    // seconds are well past the first retry's wait of 2.
    Await(Client().DisconnectAsync());
    RunSeconds(5);
    EXPECT_EQ(Chat().ConnectionState(), WebSocketState::Closed);
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(ChatConnectionTest, AFailedConnectionIsLostAndRetriedAlsoWhileItCloses) {
    // A server of another implementation, which does what the type of an envelope says.
    const PythonPeer peer;
    Register();
    // Moves the chat to the peer after registering with the backend and before the connect that
    // uses the address.
    Slot<Settings>().production.chatBaseUrl = fmt::format("ws://127.0.0.1:{}", peer.Port("plain"));
    ASSERT_TRUE(Await(Chat().ConnectAsync()));
    ASSERT_TRUE(Next(statuses));

    // A message, and at once a frame that is too long to be read.
    Catch<MessageCreatedEventArgs> created;
    created.Listen(Client().MessageCreated);
    Json greeting = Json::Object();
    // The peer sends this text back as a message of its own, just ahead of the overlong frame.
    greeting.Set("greeting", R"({"type":"message_created","channel":"c","payload":{"id":"m"}})");
    Await(Client().SendMessageAsync("c", "overlong", greeting, false));
    EXPECT_FALSE(Next(statuses));
    // The message came before the frame that broke the connection, so it must still be delivered.
    EXPECT_EQ(Next(created).Message.Id, "m");
    EXPECT_EQ(Logged("Handling connection close: WebSocket error: The WebSocket message exceeded the locally "
                     "configured limit"),
              1);
    RunSeconds(2);
    EXPECT_TRUE(Next(statuses));

    // The same frame while our own close waits for an answer.
    Await(Client().SendMessageAsync("c", "deaf, then overlong", Json::Object(), false));
    // The peer reports that it has gone deaf. Disconnecting before that could get an answer, and
    // the close would then end normally.
    PumpUntil([&] { return Logged("Received non-JSON message: deaf") == 1; });
    Await(Client().DisconnectAsync());
    // The connection breaks before the close is answered, so it counts as lost although we asked
    // to disconnect, and it is retried.
    EXPECT_FALSE(Next(statuses));
    EXPECT_EQ(Chat().ConnectionState(), WebSocketState::Closed);
    EXPECT_EQ(Logged("Handling connection close: Receive loop ended"), 1);
    EXPECT_EQ(Logged("Close error: The WebSocket message exceeded the locally configured limit"), 1);
    RunSeconds(2);
    EXPECT_TRUE(Next(statuses));
    // One for each loss: the successful reconnect in between starts the count at 1 again.
    EXPECT_EQ(Logged("Reconnection attempt 1/5. Waiting 2000ms."), 2);
}

TEST_F(ChatConnectionTest, MessagesWaitForTheConnectionAndGoOutInOrder) {
    Connect();
    Catch<ErrorEventArgs> errors;
    errors.Listen(Client().ErrorOccurred);
    Backend().DropChat();
    // Waits until the loss is known, so that both messages are surely sent without a connection.
    Next(statuses);
    for (const char* type : {"first", "second"})
        EXPECT_FALSE(Await(Client().SendMessageAsync("c", type, Json::Object(), true)));
    EXPECT_EQ(Next(errors).Message, "Not connected to the server. Message queued for delivery after reconnection.");

    // Longer than the 2 seconds before the first retry, after which the queue goes out by itself
    // in the order of sending.
    RunSeconds(2.5);
    PumpUntil([] { return Backend().ChatReceived().size() == 2; });
    EXPECT_THAT(Backend().ChatReceived(), ElementsAre(HasSubstr("first"), HasSubstr("second")));
}

TEST_F(ChatConnectionTest, AWaitEndsOnlyWithItsOwnAcknowledgement) {
    Connect();
    Catch<std::string> outcomes;
    for (int i = 0; i < 2; ++i) {
        // Each task ends with one text, either the payload type of its acknowledgement or the
        // message of the error, so one list shows which wait ended and how.
        StartTask(outcomes, [&]() -> Task {
            try {
                outcomes.push_back(
                    (co_await Client().SendMessageAsync("c", "new_message", Json::Object(), true))->PayloadType);
            } catch (const std::runtime_error& error) {
                outcomes.push_back(error.what());
            }
        });
    }
    // The player is in no team, so the backend denies both; the acknowledgements are the test's.
    PumpUntil([] { return Backend().ChatReceived().size() == 2; });
    // Answers the message with the given index by quoting its id. The doubled braces are how fmt
    // writes single ones.
    const auto acknowledge = [](int message, const char* channel) {
        const std::string id = Json::Parse(Backend().ChatReceived()[message])["id"].AsString();
        Backend().PushToChat({fmt::format(
            R"({{"type":"acked","channel":"{}","payload":{{"payload_type":"number {}","source_event_id":"{}"}}}})",
            channel, message, id)});
    };
    // This has the right id but another channel, so it must not end the first wait. The second
    // wait ends first although it began later.
    acknowledge(0, "elsewhere");
    acknowledge(1, "c");
    EXPECT_EQ(Next(outcomes), "number 1");

    // The remaining wait runs out between 19.9 and 20.1 seconds as RunSeconds counts them, with
    // the time scale halved.
    Time::SetScale(0.5f);
    RunSeconds(19.9);
    EXPECT_THAT(outcomes, IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(outcomes, ElementsAre("Server acknowledgment timed out"));
}

TEST_F(ChatConnectionTest, BadMessagesAreDroppedAndTheNextGoodOneArrives) {
    Connect();
    Catch<ErrorEventArgs> errors;
    Catch<MessageCreatedEventArgs> created;
    errors.Listen(Client().ErrorOccurred);
    created.Listen(Client().MessageCreated);
    // Each message is paired with the line it must log. Long text is cut to 47 characters and
    // three dots, 50 in all. The last one has no payload and is merely logged, without raising an
    // event.
    const std::pair<WebSocketMessage, std::string> cases[] = {
        {{""}, "Received empty message"},
        {{"\x89{}", true}, "Received ping frame (unexpected)"},
        {{std::string(60, 'x')}, "Received non-JSON message: " + std::string(47, 'x') + "..."},
        {{"{nonsense}"}, "JSON Deserialization Error - "},
        {{R"({"channel":"c"})"}, "Received message with missing type"},
        {{R"({"type":"denied"})"}, "Received message with missing channel"},
        {{R"({"type":"Typing","channel":"c"})"}, "Received unhandled message type: Typing"},
        {{R"({"type":"message_created","channel":"c","payload":7})"},
         "Error processing message of type message_created: "},
        {{R"({"type":"message_created","channel":"c"})"}, R"(Received: {"type":"message_created","channel":"c"})"},
    };
    for (const auto& [message, line] : cases) Backend().PushToChat(message);
    // The type is matched without regard to case, and the unknown field is ignored.
    Backend().PushToChat({R"({"type":"MESSAGE_CREATED","channel":"c","payload":{"id":"m","extra":[1]}})", true}, 7);

    EXPECT_EQ(Next(created).Message.Id, "m");
    for (const auto& [message, line] : cases) EXPECT_EQ(Logged(line), 1) << line;
    // The text {nonsense} is exactly ten characters long, so all of it appears in the hex dump.
    EXPECT_EQ(Logged("(first 10): 7B-6E-6F-6E-73-65-6E-73-65-7D"), 1);
    // Unreadable JSON alone raises an error event; the other bad messages are just logged.
    EXPECT_THAT(errors, ElementsAre(testing::Field(&ErrorEventArgs::Title, "Message Parse Error")));
}

}  // namespace
}  // namespace qs::social
