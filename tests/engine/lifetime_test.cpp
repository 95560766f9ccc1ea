/*
 * Checks that nothing runs on behalf of an owner that is gone, whichever kind of callback ends it.
 * A component with one of each kind running is destroyed, or its scene replaced, from inside each
 * of its own calls in turn. The remaining tests cover how routines and tasks stop, fail, are
 * cancelled and unwind, and how a node can be taken out of a tree that is being destroyed.
 */
#include "engine/async/completion_source.h"
#include "engine/base/event.h"
#include "engine/base/scope_exit.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace qs {
namespace {

/// Has one of everything running, and reports each call by name.
class Busy : public Component {
public:
    Busy(Event<>& event, std::function<void(std::string_view)> report) : event_(event), report_(std::move(report)) {}

private:
    void Awake() override {
        event_.Add(this, [this] { report_("listener"); });
        // Nine seconds outlast the ten frames of a test, so this tween is still running when the
        // owner ends. The short loops below come round several times instead.
        Tween::Value(this, 0, 1, 9, [this](float) { report_("tween"); });
        Tween::Scale(this, 2, 0.02f).SetLoops(Forever).OnLoop(this, [this] { report_("loop"); });
        Sequence(this).AppendCallback(this, [this] { report_("sequence"); }).AppendInterval(0.01f).SetLoops(Forever);
        StartRoutine(Outer());
    }
    void Update() override { report_("update"); }
    void LateUpdate() override { report_("late update"); }

    // Waits for a nested task, so that the owner can be ended both from the inner coroutine and
    // from the one that awaits it. In either case both frames have to be freed.
    Task Outer() {
        for (;;) {
            co_await Inner();
            report_("caller");
        }
    }
    Task Inner() {
        const auto held = std::make_unique<int>();  // leaks unless the frame is freed
        co_await NextFrame();
        report_("routine");
    }

    Event<>& event_;
    std::function<void(std::string_view)> report_;
};

class LifetimeTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The event is invoked between frames, so the listener case ends the owner from
            // outside the engine's own update.
            RunFrames(1);
            event.Invoke();
        }
    }

    Event<> event;
};

TEST_P(LifetimeTest, DestroyingANodeFromInsideItsOwnCallbackCallsNothingAfterwards) {
    const Ref<Node> parent = NewNode();
    int callsAfterwards = 0;
    // The component sits on a child, so it dies as part of its parent's tree and not by a direct
    // call on its own node.
    parent->AddChild("Child").Add<Busy>(event, [&](std::string_view call) {
        if (!parent) {
            ++callsAfterwards;
        } else if (call == GetParam()) {
            parent->Destroy();
        }
    });
    Run(10);
    // Also proves that the named callback did run; without it the count of zero would mean
    // nothing.
    EXPECT_FALSE(parent);
    EXPECT_EQ(callsAfterwards, 0);
    EXPECT_THROW(parent->SetActive(true), MissingObject);
}

TEST_P(LifetimeTest, ReloadingTheSceneFromInsideACallbackCallsNothingInTheNextOne) {
    Scene::Register("Empty", [](Node&) {});
    int callsAfterwards = 0;
    NewNode().Add<Busy>(event, [&](std::string_view call) {
        // The name is compared before the load is asked for, so the call that asks is not counted
        // even if the name were to change at once.
        if (Scene::Name() == "Empty") ++callsAfterwards;
        if (call == GetParam()) Scene::Load("Empty");
    });
    Run(10);
    EXPECT_EQ(Scene::Name(), "Empty");
    EXPECT_EQ(callsAfterwards, 0);
}

// Each value must equal a text that Busy reports. A misspelt one would never end the owner, and
// the test would fail on its other expectations.
INSTANTIATE_TEST_SUITE_P(Callbacks, LifetimeTest,
                         testing::Values("listener", "tween", "loop", "sequence", "routine", "caller", "update",
                                         "late update"));

using RoutineTest = EngineTest;

TEST_F(RoutineTest, DeactivationStopsRoutinesButNotTasks) {
    auto& component = NewNode().Add<Component>();
    std::string calls;
    const auto note = [&](std::string name) {
        // The coroutine reads the captured name after its wait, so whoever starts it has to keep
        // this closure alive until it ends.
        return [&calls, name]() -> Task {
            co_await Seconds(0.1f);
            calls += name;
        };
    };
    const Routine routine = component.StartRoutine(note("routine"));
    StartTask(component, note("task"));
    // Switched off and on again with no frame between: the routine has to stop at the deactivation
    // itself, not at a later check of the state.
    component.node().SetActive(false);
    component.node().SetActive(true);
    EXPECT_FALSE(routine.IsRunning());
    // Five frames fall just short of 0.1 seconds; the sixth reaches it.
    RunFrames(5);
    EXPECT_EQ(calls, "");
    RunFrames(1);
    EXPECT_EQ(calls, "task");
}

TEST_F(RoutineTest, ResultsErrorsAndCancellationReachTheWaiter) {
    Node& owner = NewNode();
    const CompletionSource<int> good, bad, never;
    CancellationSource source;
    int result = 0;
    StartTask(owner, [&]() -> Task {
        result = co_await good.Result();
        // Rethrows the error inside the task, so the assignment below is not reached and the 7
        // stays.
        co_await bad.Result();
        result = -1;
    });
    const Routine cancelled = StartTask(owner, [&]() -> Task { result = co_await never.Result(source.Token()); });

    good.SetResult(7);
    bad.SetError(std::runtime_error("refused"));
    source.CancelAfter(0.05f);
    RunFrames(1);
    // One frame is less than the 0.05 seconds until the cancellation. Afterwards the waiter ends
    // without a result, so it does not overwrite the 7 either.
    EXPECT_TRUE(cancelled.IsRunning());
    RunFrames(5);
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(ClaimError("refused"));
    EXPECT_FALSE(cancelled.IsRunning());
}

/// Tells in which order its routine's clean-up and its own destructor run.
struct Tidy : Component {
    explicit Tidy(std::string& log) : order(log) {}
    ~Tidy() override { order += "freed "; }

    void Awake() override { StartRoutine(Linger()); }
    Task Linger() {
        // Binds the string itself and not the component, and throws so that a failing clean-up is
        // covered too.
        const ScopeExit cleanUp([&log = order] {
            log += "unwound ";
            throw std::runtime_error("untidy");
        });
        co_await Seconds(99);
    }

    std::string& order;
};

TEST_F(RoutineTest, AStoppedRoutineUnwindsBeforeItsOwnerIsFreedAndMayFailAtIt) {
    Scene::Register("Empty", [](Node&) {});
    // The three ways in which an owner can end: its node is destroyed, its scene is replaced, or
    // the engine quits.
    const std::function<void(Node&)> endings[] = {
        [](Node& node) { node.Destroy(); },
        [](Node&) { Scene::Load("Empty"); },
        [this](Node&) { engine().Quit(); },
    };
    for (const auto& end : endings) {
        std::string order;
        end(NewNode().Add<Tidy>(order).node());
        RunFrames(1);
        // The exact text shows both the order and that each step happened once. A routine unwound
        // after its owner's destructor would touch a freed component.
        EXPECT_EQ(order, "unwound freed ");
        EXPECT_TRUE(ClaimError("untidy"));
    }
}

using DestructionTest = EngineTest;

TEST_F(DestructionTest, ANodeThatIsMovedOutOfADyingTreeLivesOn) {
    struct Rescuer : Component {
        // Runs while the node is being destroyed but still has its children; the guest is its only
        // child.
        void OnDestroy() override { node().Child(0).Unparent(); }
    };
    Node& doomed = NewNode().Add<Rescuer>().node();
    const Ref<Component> guest = doomed.AddChild("Guest").Add<Component>();
    doomed.Destroy();
    RunFrames(1);
    EXPECT_TRUE(guest->IsActiveAndEnabled());
}

}  // namespace
}  // namespace qs
