/*
 * Checks the order in which a scene's components are called, what survives a load, how time is
 * counted, and the geometry of nodes. The life-cycle tests have components append each call to a
 * string that the test owns, and compare the whole string, so an extra or missing call fails as
 * surely as one out of order. Expected errors are claimed from the log, which also shows how often
 * each was reported.
 */
#include "engine/base/time.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using SceneTest = EngineTest;

class Recorder : public Component {
public:
    // Keeps a reference, so the string must outlive every call that the component can still
    // receive.
    explicit Recorder(std::string& log) : log_(log) {}

private:
    void Note(const char* call) { log_ += node().name + "." + call + " "; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationQuit() override { Note("Quit"); }

    std::string& log_;
};

/// Takes a step each frame that needs a `Recorder` on its node.
class NeedsRecorder : public Component {
public:
    int frames = 0;
    int steps = 0;

private:
    void Update() override {
        // Counted before the requirement is checked, so a test can tell a skipped step from an
        // update that never ran.
        ++frames;
        if (node().Require<Recorder>()) ++steps;
    }
};

TEST_F(SceneTest, AMissingComponentIsReportedOnceForEachNodeAndItsStepSkipped) {
    const std::string missing = " has no " + TypeName(typeid(Recorder));
    Node& gate = NewNode("Road").AddChild("Gate");
    const NeedsRecorder& needs = gate.Add<NeedsRecorder>();
    RunFrames(3);
    EXPECT_EQ(needs.frames, 3);
    EXPECT_EQ(needs.steps, 0);
    EXPECT_TRUE(ClaimError("Road/Gate" + missing));

    NewNode("Wall").Add<NeedsRecorder>();
    RunFrames(2);
    EXPECT_TRUE(ClaimError("Wall" + missing));
    // Each claim takes one report away. After one for the gate and one for the wall none is left,
    // although both went without a recorder for several frames.
    EXPECT_FALSE(ClaimError(missing));

    std::string log;
    gate.Add<Recorder>(log);
    RunFrames(1);
    EXPECT_EQ(needs.steps, 1);
}

TEST_F(SceneTest, WakesInBuildOrderOnceWholeAndSleepersWhenFirstActive) {
    std::string log;
    Ref<Node> sleeper;
    Scene::Register("Test", [&](Node& root) {
        Node& parent = root.AddChild("B");
        parent.AddChild("A").Add<Recorder>(log);
        // A is a child of B but gets its recorder first, and the expected log follows that order,
        // not the tree's.
        parent.Add<Recorder>(log);
        sleeper = root.AddChild("S").Add<Recorder>(log).node();
        sleeper->SetActive(false);
        // Comes first in the log: no component wakes until the whole scene has been built.
        log += "built ";
    });
    Scene::Load("Test");
    RunFrames(1);
    EXPECT_EQ(std::exchange(log, ""), "built A.Awake A.Enable B.Awake B.Enable A.Start B.Start A.Update B.Update ");

    // Destroying a parent disables the entire branch before anything in it is destroyed, the
    // parent ahead of its child in both steps.
    Scene::FindNamed("B")->Destroy();
    // A node that was inactive from the start had no calls so far. Now it gets Awake, Enable,
    // Start and Update within one frame.
    sleeper->SetActive(true);
    RunFrames(1);
    engine().Quit();
    EXPECT_EQ(log,
              "B.Disable A.Disable B.Destroy A.Destroy S.Awake S.Enable S.Start S.Update S.Quit S.Disable S.Destroy ");
}

TEST_F(SceneTest, OnlyMarkedNodesSurviveALoad) {
    const Ref<Node> kept = NewNode();
    const Ref<Node> lost = NewNode();
    kept->KeepAcrossScenes();
    // The new node may take the place of a freed one, and the old reference must not come to mean
    // it.
    Scene::Register("Next", [](Node& root) { root.AddChild("Reuses the freed handle"); });
    Scene::Load("Next");
    RunFrames(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(SceneTest, AHitchOrAPauseCountsLittleOrNoGameTime) {
    // A frame of 3 seconds counts as only 0.05 of game time, and the 60 seconds spent paused as
    // nothing. Real time adds up to 63.
    engine().Frame(3);
    engine().SetPaused(true);
    engine().Frame(60);
    EXPECT_FLOAT_EQ(Time::Now(), 0.05f);
    EXPECT_DOUBLE_EQ(Time::RealNow(), 63);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndKeepTheirPlaceWhenReparented) {
    Node& screen = NewNode();
    screen.SetSize({720, 1280});
    Node& bar = screen.AddChild("Bar");
    // The bar spans the top edge. Its y is half the screen's height because the screen's pivot is
    // at its centre: 1280 gives 640, and 1600 gives 800.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-20, 100});
    EXPECT_EQ(bar.Position().y, 640);
    screen.SetSize({720, 1600});
    EXPECT_EQ(bar.Position().y, 800);

    Node& other = screen.AddChild("Other", {50, -70, 0});
    other.SetScale(2);
    other.SetLocalEuler({0, 0, 90});
    const Vec3 corner = bar.TransformPoint(Vec3(bar.LocalRect().min, 0));
    bar.SetParent(other);
    // The width is 720 - 20 = 700. Both the size and the corner's place in the world must survive
    // the move under a parent that is scaled by 2 and turned by 90 degrees.
    EXPECT_EQ(bar.Size(), Vec2(700, 100));
    EXPECT_LT(glm::distance(bar.TransformPoint(Vec3(bar.LocalRect().min, 0)), corner), 0.01f);
}

TEST_F(SceneTest, AnglesAreLeftHandedAndSurviveARoundTrip) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, -130, 75})), Vec3(20, -130, 75)), 0.01f);
    // Looking right and equally far down is a pitch of 45 and a yaw of 90, as a positive pitch
    // turns forward towards down.
    EXPECT_LT(glm::distance(ToEuler(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 0.01f);
}

}  // namespace
}  // namespace qs
