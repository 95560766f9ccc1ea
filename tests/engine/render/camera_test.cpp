/*
 * A camera and its rig share one node, so what the rig does is read from the eye's position. The
 * first test checks that screen, world and projection agree; the others hand virtual cameras to
 * the rig and step frames to watch it follow and blend.
 */
#include "engine/render/camera.h"

#include "engine/render/camera_rig.h"
#include "engine/ui/screen.h"
#include "support/engine_test.h"

namespace qs {
namespace {

class CameraTest : public EngineTest {
protected:
    VirtualCamera& CameraAt(Vec3 position) { return Scene::Root().AddChild("Shot", position).Add<VirtualCamera>(); }

    Node& eye = NewNode();
    Camera& camera = eye.Add<Camera>();
    CameraRig& rig = eye.Add<CameraRig>();
};

TEST_F(CameraTest, ScreenPointsAgreeWithTheProjectionAndKeepTheirWidthOnTallScreens) {
    eye.SetPosition({0, 10, -15});
    eye.LookAt({0, 0, 10});
    const Vec3 point{3, 1, 4};
    const float usualX = camera.WorldToScreen(point).x;
    EXPECT_GT(usualX, Screen::Width / 2);

    Screen::FitTo({540, 1200});
    const Vec3 screen = camera.WorldToScreen(point);
    // Dividing by w gives -1 to 1 on each axis; adding 1 and halving maps that onto the screen's
    // size.
    const Vec4 clip = camera.GetView().projection * camera.GetView().worldToCamera * Vec4(point, 1);
    EXPECT_NEAR(screen.x, usualX, 0.01f);
    EXPECT_LT(glm::distance(Vec2(screen), (Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size()), 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(screen, screen.z), point), 0.001f);
    EXPECT_TRUE(camera.Sees(point));
    // This mirrors the point through the eye, to (-3, 19, -34), which lies behind the camera.
    EXPECT_FALSE(camera.Sees(2.f * eye.Position() - point));
}

TEST_F(CameraTest, FollowsOnTheTrackedAxes) {
    Node& target = Scene::Root().AddChild("Target", {4, 2, 100});
    VirtualCamera& follower = CameraAt({});
    follower.follow = target;
    follower.followOffset = {0, 10, -15};
    follower.tracking = {0.5f, 0, 1};
    follower.damping = {1, 0, 0};
    rig.BlendTo(follower, 5);
    RunFrames(1);
    // Tracking scales the target before the offset is added: 4 * 0.5 = 2, 2 * 0 + 10 = 10 and 100
    // - 15 = 85. The first shot is taken at once, despite its blend time of 5.
    EXPECT_EQ(eye.Position(), Vec3(2, 10, 85));

    target.SetPosition({0, 0, 200});
    RunFrames(1);
    EXPECT_EQ(eye.Position().z, 185);
    EXPECT_GT(eye.Position().x, 1.5f);
    RunSeconds(1);
    EXPECT_NEAR(eye.Position().x, 0, 0.05f);
}

TEST_F(CameraTest, AnInterruptedBlendDoesNotJump) {
    rig.BlendTo(CameraAt({0, 0, 0}), 0);
    rig.BlendTo(CameraAt({0, 0, 100}), 1);
    RunSeconds(0.5);
    EXPECT_NEAR(eye.Position().z, 50, 3);
    // The new blend has to start from where the eye is, near z = 50; starting from either earlier
    // shot would jump by about 50, far over the limit of 6 a frame.
    rig.BlendTo(CameraAt({0, 0, -100}), 1);
    for (int frame = 0; frame < 70; ++frame) {
        const Vec3 before = eye.Position();
        RunFrames(1);
        ASSERT_LT(glm::distance(eye.Position(), before), 6);
    }
    EXPECT_EQ(eye.Position().z, -100);
    EXPECT_FALSE(rig.IsBlending());
}

}  // namespace
}  // namespace qs
