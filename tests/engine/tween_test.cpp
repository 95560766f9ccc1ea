/*
 * Runs tweens, sequences, timers and a custom lane on simulated frames and compares values and
 * callback order at chosen times. Many tests append letters to a string, since the order within
 * one frame matters as much as the frame itself: what falls due together plays in the order in
 * which it was made. Others let tweens compete for the same property and check which one gives
 * way. Callbacks and tweens are tied to nodes, and several tests destroy a node to see them end
 * with it.
 */
#include "engine/tween/tween.h"

#include "engine/base/time.h"
#include "engine/tween/tweener.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using TweenTest = EngineTest;

// Tint and Fade accept this plain component for its `color` member.
struct Swatch : Component {
    Color color = Color::Black;
};

struct Beam : Component {
    float width = 0;
    Vec3 offset;
};

/// Writes down each chore once, in the frame after it was given.
struct Chores final : Component, TweenLane {
    // Registers itself both as the owner, whose end also ends the lane, and as the lane to be
    // played.
    explicit Chores(std::string& done) : log(done) { Slot<Tweener>().AddLane(*this, *this); }

    // The mark fixes the chore's place among the tweens made before and after it.
    void Give(char chore) { given.emplace_back(Slot<Tweener>().Mark(), chore); }

    std::uint64_t BeginFrame(float) override {
        // Taking the whole list here makes a chore given during a frame wait in `given` for the
        // next one.
        due = std::exchange(given, {});
        next = 0;
        return NextDue();
    }
    std::uint64_t PlayUntil(std::uint64_t mark) override {
        // Marks rise in the order of giving, so it is enough to stop at the first one that is not
        // below the limit. The result tells the caller when this lane has to play again.
        for (; next < due.size() && due[next].first < mark; ++next) log += due[next].second;
        return NextDue();
    }
    std::uint64_t NextDue() const { return next < due.size() ? due[next].first : NothingDue; }

    std::string& log;
    std::vector<std::pair<std::uint64_t, char>> given, due;
    std::size_t next = 0;
};

TEST_F(TweenTest, AFieldTweenWritesItsMemberOrAxisAndEndsUnfinishedWithItsTarget) {
    Beam& beam = NewNode().Add<Beam>();
    bool completed = false;
    // A node other than the beam owns the callback and stays alive, so its silence below comes
    // from the loss of the tween's target.
    const Node& watcher = NewNode();
    const Tween width =
        Tween::Field(beam, &Beam::width, 2, 1).SetEase(Ease::Linear).OnComplete(watcher, [&] { completed = true; });
    Tween::Field(beam, &Beam::offset, 1, 4, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(beam.width, 1, 0.05f);
    EXPECT_NEAR(beam.offset.y, 2, 0.1f);
    EXPECT_EQ(beam.offset.x, 0);
    EXPECT_EQ(beam.offset.z, 0);
    // The axes of a Vec3 are 0 to 2.
    EXPECT_THROW(Tween::Field(beam, &Beam::offset, 3, 1, 1), std::out_of_range);

    beam.node().Destroy();
    RunSeconds(1);
    EXPECT_FALSE(width.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndSilencesOlderOnesAxisByAxis) {
    Node& node = NewNode();
    bool olderCompleted = false;
    Tween::LocalMove(node, {10, 10, 0}, 1).SetEase(Ease::Linear).OnComplete(node, [&] { olderCompleted = true; });
    // It starts from where the older tween has brought y after the delay, 5, and takes over y
    // alone. The older one goes on with x to 10 and still completes.
    Tween::LocalMoveY(node, -5, 0.25f).SetEase(Ease::Linear).SetDelay(0.5f);

    RunSeconds(0.5);
    EXPECT_NEAR(node.LocalPosition().y, 5, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(node.LocalPosition(), Vec3(10, -5, 0));
    EXPECT_TRUE(olderCompleted);
}

TEST_F(TweenTest, AFadeTakesOnlyTheAlphaFromATint) {
    auto& swatch = NewNode().Add<Swatch>();
    Tween::Tint(swatch, Color::White, 1);
    // Lasts no time at all, while the tint runs for another second. The tint must leave the alpha
    // alone throughout, or it would return to that of white.
    Tween::Fade(swatch, 0.25f, 0);
    RunSeconds(1);
    EXPECT_EQ(swatch.color, Color::White.WithAlpha(0.25f));
}

TEST_F(TweenTest, OverlappingPunchesEndAtTheRestingScale) {
    Node& node = NewNode();
    Tween::Scale(node, 2, 1);
    // Each punch begins while earlier ones still run. One that took the enlarged scale of that
    // moment for its resting scale would leave the node above 2.
    for (int i = 0; i < 5; ++i) {
        RunFrames(4);
        Tween::PunchScale(node, 0.5f, 0.4f);
    }
    RunFrames(4);
    EXPECT_GT(node.Scale().x, 2.2f);
    RunSeconds(1);
    EXPECT_EQ(node.Scale(), Vec3(2));
}

TEST_F(TweenTest, KillingSkipsTheCompletionAndCompletingRunsItOnce) {
    Node& node = NewNode();
    int completions = 0;
    bool resumed = false;
    const Tween killed = Tween::MoveX(node, 1, 1).OnComplete(node, [&] { completions += 100; });
    // The task is already waiting when the tween is killed, and it has to resume although the
    // completion is skipped.
    StartTask(node, [&]() -> Task {
        co_await killed;
        resumed = true;
    });
    killed.Kill();
    // Completing jumps over the delay of 5 seconds. The callback completes the same node's tweens
    // once more from within, which must not run it a second time.
    Tween::MoveZ(node, 3, 1).SetDelay(5).OnComplete(node, [&] {
        ++completions;
        Tween::CompleteAll(node);
    });

    Tween::CompleteAll(node);
    EXPECT_EQ(node.Position(), Vec3(0, 0, 3));
    // Longer than delay and duration together, so a tween that was still alive would complete
    // again and be counted.
    RunSeconds(7);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(resumed);
}

TEST_F(TweenTest, LoopsAndTurns) {
    Node& yoyo = NewNode();
    Node& steps = NewNode();
    Node& shortWay = NewNode();
    Node& longWay = NewNode();
    Tween::MoveX(yoyo, 4, 0.5f).SetLoops(2, Loop::Yoyo);
    Tween::MoveX(steps, 4, 0.25f).SetLoops(3, Loop::Incremental);
    // 350 degrees is reached the short way, through -10, hence -5 at half time. The tween that may
    // go beyond 360 turns the full 720 and stands at 360 then.
    Tween::LocalRotate(shortWay, {0, 350, 0}, 1).SetEase(Ease::Linear);
    Tween::LocalRotate(longWay, {0, 720, 0}, 1).SetEase(Ease::Linear).Beyond360();

    RunSeconds(0.5);
    EXPECT_NEAR(yoyo.Position().x, 4, 1e-3);
    EXPECT_NEAR(shortWay.Euler().y, -5, 0.01);
    EXPECT_NEAR(longWay.LocalEuler().y, 360, 0.01);
    RunSeconds(0.5);
    EXPECT_EQ(yoyo.Position().x, 0);
    // Three rounds of 4 add up, where the yoyo's second round has led back to 0.
    EXPECT_EQ(steps.Position().x, 12);
}

TEST_F(TweenTest, ALoopingSequencePlaysItsPartsInOrderEachTime) {
    Node& node = NewNode();
    std::string calls;
    // One round takes 0.5 seconds: x and y move together for 0.2, then come the callback, a pause
    // of 0.1 and another move of 0.2. The callback at 0 plays first although it is added late, and
    // two rounds fill the second that is run below.
    Sequence(node)
        .Append(Tween::MoveX(node, 1, 0.2f))
        .Join(Tween::MoveY(node, 2, 0.1f))
        .AppendCallback(node, [&] { calls += node.Position() == Vec3(1, 2, 0) ? "a" : "?"; })
        .AppendInterval(0.1f)
        .Append(Tween::MoveX(node, 5, 0.2f))
        .InsertCallback(0, node, [&] { calls += "s"; })
        .SetLoops(2)
        .OnComplete(node, [&] { calls += "!"; });

    RunSeconds(1);
    EXPECT_EQ(calls, "sasa!");
    EXPECT_EQ(node.Position(), Vec3(5, 2, 0));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeIsFrozen) {
    Node& node = NewNode();
    Time::SetScale(0);
    Tween::MoveX(node, 1, 0.1f);
    Tween::MoveY(node, 1, 0.1f).Unscaled();
    RunSeconds(1);
    EXPECT_EQ(node.Position(), Vec3(0, 1, 0));
}

TEST_F(TweenTest, ALanePlaysAmongTheTweensInTheOrderOfMakingFromTheNextFrame) {
    std::string log;
    Chores& chores = NewNode().Add<Chores>(log);
    const Node& owner = NewNode();
    Tween::Delay(owner, 0, [&] { log += 'a'; });
    chores.Give('L');
    // M and c are made while the frame plays, so both wait for the next one, and there M comes
    // first because it was given first.
    Tween::Delay(owner, 0, [&] {
        log += 'b';
        chores.Give('M');
        Tween::Delay(owner, 0, [&] { log += 'c'; });
    });
    chores.Give('N');
    RunFrames(1);
    EXPECT_EQ(log, "aLbN");
    RunFrames(1);
    EXPECT_EQ(log, "aLbNMc");

    chores.Give('O');
    chores.node().Destroy();
    RunFrames(1);
    EXPECT_EQ(log, "aLbNMc") << "a lane ends with its owner";
}

TEST_F(TweenTest, ATimerWithoutAHandleFiresWhereADelayWouldAndEndsWithItsOwner) {
    std::string log;
    const Node& owner = NewNode();
    Node& doomed = NewNode();
    for (const float seconds : {0.1f, 0.05f, 0.f}) {
        // `seconds` is captured by value, since the loop variable is gone by the time the timer
        // fires.
        Tween::Delay(owner, seconds, [&, seconds] { log += "d" + std::to_string(SaturateToInt(seconds * 100)); });
        Tween::After(owner, seconds, [&, seconds] { log += "a" + std::to_string(SaturateToInt(seconds * 100)); });
    }
    Tween::After(doomed, 0, [&] { log += "!"; });
    doomed.Destroy();
    std::vector<std::string> frames;
    for (int frame = 0; frame < 7; ++frame) {
        RunFrames(1);
        frames.push_back(std::exchange(log, {}));
    }
    // The third frame reaches 0.05 seconds and the sixth 0.1. In each pair the delay comes first
    // because it was made first.
    EXPECT_EQ(frames, (std::vector<std::string>{"d0a0", "", "d5a5", "", "", "d10a10", ""}));
}

TEST_F(TweenTest, ATimerOfSeveralCallsFiresEachWhereATimerOfItsOwnWould) {
    std::string log;
    const Node& owner = NewNode();
    Node& doomed = NewNode();
    int call = 0;
    // The later calls keep the place of the one timer that makes them, so e2 comes before d10 and
    // e3 before d15.
    Tween::AfterEach(owner, 0.05f, 0.05f, 3, [&] { log += "e" + std::to_string(++call); });
    for (const float seconds : {0.05f, 0.1f, 0.15f}) {
        Tween::Delay(owner, seconds, [&, seconds] { log += "d" + std::to_string(SaturateToInt(seconds * 100)); });
    }
    // Calls due together come at once, before what was made after them.
    Tween::AfterEach(owner, 0, 0, 2, [&] { log += "z"; });
    Tween::Delay(owner, 0, [&] { log += "!"; });
    Tween::AfterEach(doomed, 0, 0.05f, 3, [&] {
        log += "x";
        // Ends the timer from inside its first call; the two calls that remain never come.
        doomed.Destroy();
    });
    std::vector<std::string> frames;
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(1);
        frames.push_back(std::exchange(log, {}));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"zz!x", "", "e1d5", "", "", "e2d10", "", "", "e3d15", ""}));
}

TEST_F(TweenTest, ASharedTargetDoesNotChangeWhichTweensGiveWay) {
    Node &first = NewNode(), &second = NewNode(), &group = NewNode();
    Tween::Scale(first, 9, 2);
    // The new target changes what the tween belongs to, not what it scales. It still silences the
    // older tween on `first`, which would otherwise end at 9, and leaves the one on `second`
    // alone, although both now share a target.
    Tween::Scale(first, 2, 1).SetTarget(group);
    Tween::Scale(second, 3, 1).SetTarget(group);
    RunSeconds(3);
    EXPECT_EQ(first.Scale().x, 2);
    EXPECT_EQ(second.Scale().x, 3);
}

}  // namespace
}  // namespace qs
