/*
 * Checks that the reply to a request calls nothing once the owner of its callback is gone. The
 * server only collects connections, so that a test can end the owner while requests are open and
 * answer them afterwards.
 */
#include "engine/net/loopback_server.h"
#include "support/net_test.h"

namespace qs {
namespace {

class RequestLifetimeTest : public NetTest {
protected:
    RequestLifetimeTest() {
        Scene::Register("Next", [](Node&) {});
        server.OnRequest.Add(server,
                             [this](LoopbackServer::Peer peer, const ReceivedRequest&) { held.push_back(peer); });
    }

    /// Sends a request, and waits until the server holds it.
    void Ask(Callback<HttpResult> callback) {
        Slot<Network>().Send({.url = server.BaseUrl()}, std::move(callback));
        // The count is taken once, when the lambda is made, so the wait ends with the first
        // connection added after it.
        PumpUntil([&, count = held.size()] { return held.size() > count; });
    }

    /// Answers all of them, and waits for one more whose owner lasts.
    void AnswerAll() {
        // The extra request is answered last and has a lasting owner. Its result shows that
        // replies are coming through, and five more frames leave room for stragglers.
        Catch<HttpResult> last;
        Ask(last);
        for (const auto peer : held) server.Reply(peer, 200, "");
        EXPECT_EQ(Next(last).status, 200);
        RunFrames(5);
    }

    LoopbackServer server;
    std::vector<LoopbackServer::Peer> held;
    int calls = 0;
};

TEST_F(RequestLifetimeTest, AReplyThatArrivesAfterItsOwnerOrItsSceneIsGoneCallsNothing) {
    Node& destroyed = NewNode();
    Ask({destroyed, [this] { ++calls; }});
    destroyed.Destroy();
    RunFrames(1);
    Ask({NewNode(), [this] { ++calls; }});
    Scene::Load("Next");
    RunFrames(1);
    AnswerAll();
    EXPECT_EQ(calls, 0);
}

TEST_F(RequestLifetimeTest, AReplyMayDestroyItsOwnerWithOthersDueInTheSameFrame) {
    Node& owner = NewNode();
    const auto onReply = [&] {
        ++calls;
        owner.Destroy();
        Scene::Load("Next");
    };
    for (int i = 0; i < 3; ++i) Ask({owner, onReply});
    AnswerAll();
    PumpUntil([] { return Scene::Name() == "Next"; });
    // Three replies are due, but the first destroys the owner they share, so the other two must be
    // dropped.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace qs
