/*
 * Checks how events and callbacks behave while their listeners change or die. An Invoke works on
 * the listeners as they were when it began, leaves out those whose owner has died since, and goes
 * on after one that throws.
 */
#include "engine/base/event.h"

#include "support/engine_test.h"

namespace qs {
namespace {

struct Counter : Component {
    void Add(int amount) { total += amount; }
    void Tick() { ++total; }
    int total = 0;
};

using EventTest = EngineTest;

TEST_F(EventTest, CallsASnapshotInOrderAndSkipsTheDead) {
    Event<> event;
    Node& owner = NewNode();
    Node& doomed = NewNode();
    std::string calls;
    // The first listener changes everything under the running Invoke: "b" is still called although
    // Clear has removed it, and "late" has to wait for the second Invoke.
    event.Add(owner, [&] {
        calls += "a";
        doomed.Destroy();
        event.Clear();
        event.Add(owner, [&] { calls += "late"; });
    });
    event.Add(doomed, [&] { calls += "dead"; });
    event.Add(owner, [] { throw std::runtime_error("boom"); });
    event.Add(owner, [&] { calls += "b"; });

    event.Invoke();
    EXPECT_EQ(calls, "ab");
    EXPECT_TRUE(ClaimError("boom"));
    event.Invoke();
    EXPECT_EQ(calls, "ablate");
}

TEST_F(EventTest, RemovesListenersByIdentity) {
    Event<int> event;
    auto& first = NewNode().Add<Counter>();
    auto& second = NewNode().Add<Counter>();
    event.Add(first, &Counter::Add);
    event.Add(first, &Counter::Tick);
    event.Add(second, &Counter::Add);
    const ListenerId lambda = event.Add(second, [&](int amount) { second.total += 100 * amount; });

    event.Remove(first, &Counter::Add);
    event.Remove(lambda);
    event.Invoke(5);
    // Only Tick is left on the first counter, hence 1 and not 6. The second would hold 505 if its
    // lambda were still there.
    EXPECT_EQ(first.total, 1);
    EXPECT_EQ(second.total, 5);
}

TEST_F(EventTest, ACallbackEndsWithItsOwner) {
    auto& counter = NewNode().Add<Counter>();
    const Callback<int> callback{counter, &Counter::Add};
    callback(2);
    counter.node().Destroy();
    callback(2);
    EXPECT_FALSE(callback);
    EXPECT_EQ(counter.total, 2);
}

}  // namespace
}  // namespace qs
