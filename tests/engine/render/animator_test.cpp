/*
 * One small graph drives a single joint, "Arm", and the tests read the pose back from its local
 * position. Some step the animator by hand with Advance, which gives exact clip times; others run
 * whole frames, where events and the order of updates matter. Moves add to the rest position of
 * (1, 0, 0), so a strike of 4 along x shows as 5.
 */
#include "engine/render/animator.h"

#include "engine/base/assets.h"
#include "support/engine_test.h"

namespace qs {
namespace {

AnimationGraph GraphOf(std::string_view text) {
    return {FromJson<AnimationData>(Json::Parse(text), JsonStyle::Asset), "test.json"};
}

class AnimatorTest : public EngineTest {
protected:
    // Each key is a time followed by x, y and z. "run" covers 8 units of z in one second, "strike"
    // also names a joint that the body lacks, and the second layer starts without weight. Members
    // are built in the order they are declared, so the graph and the arm exist before the
    // animator.
    AnimationGraph graph = GraphOf(R"({
        "clips": {
            "idle": {"loop": true},
            "run": {"loop": true, "linear": true, "speed": "Speed", "joints": {"Arm": {"move": [[0, 0, 0, 0], [1, 0, 0, 8]]}}},
            "strike": {"length": 0.5, "joints": {"Arm": {"move": [[0, 4, 0, 0]]}, "Missing": {"turn": [[0, 9, 0, 0]]}}},
            "ride": {"loop": true, "joints": {"Arm": {"move": [[0, 0, 2, 0]]}}}},
        "layers": [
            {"start": "idle", "transitions": [{"to": "run", "when": "Run", "fade": 0}, {"to": "idle", "unless": "Run", "fade": 1},
                                              {"to": "strike", "trigger": "Attack", "fade": 0}]},
            {"start": "ride", "weight": 0}]})");
    Node& body = NewNode();
    Node& arm = body.AddChild("Arm", {1, 0, 0});
    Animator& animator = body.Add<Animator>(graph);
};

TEST_F(AnimatorTest, LoopsFromTheRestPoseAtTheParametersPace) {
    animator.SetBool("Run", true);
    animator.Advance(0.25f);
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 0, 2));
    animator.SetFloat("Speed", 2);
    // Half a second at speed 2 moves the clip from 0.25 to 1.25, which wraps to 0.25 and so to the
    // same z of 2.
    animator.Advance(0.5f);
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 0, 2));
}

TEST_F(AnimatorTest, ATriggerInterruptsAndItsClipPlaysToTheEndOnce) {
    std::vector<std::string> ended;
    animator.OnClipEnded.Add(body, [&](const std::string& clip) { ended.push_back(clip); });
    animator.SetBool("Run", true);
    animator.SetTrigger("Attack");
    // Still inside the strike's 0.5 seconds. The second that follows takes it past its end, and
    // the looping run reports no end of its own.
    RunSeconds(0.4);
    EXPECT_EQ(animator.CurrentClip(), "strike");
    RunSeconds(1);
    EXPECT_EQ(animator.CurrentClip(), "run");
    EXPECT_EQ(ended, std::vector<std::string>{"strike"});
}

TEST_F(AnimatorTest, FadesAndLayersBlend) {
    animator.Play("strike");
    animator.Advance(0.5f);
    // The strike has ended and idle fades in over one second: a quarter of the way, 3 of the 4
    // units are left, so x is 1 + 3.
    animator.Advance(0.25f);
    EXPECT_EQ(arm.LocalPosition(), Vec3(4, 0, 0));
    animator.SetLayerWeight(1, 0.5f);
    // This completes the fade, and the ride's 2 units of y count half at a weight of 0.5.
    animator.Advance(1);
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 1, 0));
}

TEST_F(AnimatorTest, SwitchedOnAgainItShowsItsPoseInThatFrame) {
    /// Switches a node on in its own update, as a feature that takes a figure back does.
    struct SwitchOn final : Component {
        explicit SwitchOn(Node& target) : target(target) {}
        void Update() override {
            if (target) target->SetActive(true);
            // Dropping the target makes the switch happen once only.
            target = {};
        }
        Ref<Node> target;
    };
    animator.Play("strike");
    RunFrames(1);
    EXPECT_EQ(arm.LocalPosition(), Vec3(5, 0, 0));
    body.SetActive(false);
    animator.Play("idle");
    NewNode().Add<SwitchOn>(body);
    RunFrames(1);
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 0, 0));
}

// In turn: a layer that starts on an unknown clip, a clip of no length, and keys whose times run
// backwards.
TEST_F(AnimatorTest, RefusesFaultyFiles) {
    EXPECT_THROW(GraphOf(R"({"layers": [{"start": "nowhere"}]})"), AssetError);
    EXPECT_THROW(GraphOf(R"({"clips": {"a": {"length": 0}}})"), AssetError);
    EXPECT_THROW(GraphOf(R"({"clips": {"a": {"joints": {"J": {"turn": [[1, 0, 0, 0], [0, 0, 0, 0]]}}}}})"), AssetError);
}

}  // namespace
}  // namespace qs
