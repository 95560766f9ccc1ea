/*
 * Launches the whole game by scripted commands, lets game time pass, and reads the outcome from
 * the live singletons behind the camera, scenery, interface and particles. Effects that take time
 * are checked while they run and again once they should be over, so the waits must stay on the
 * right side of each change.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_manager.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/environment/era_look.h"
#include "game/run/wall/level_end.h"
#include "game/ui/screens/ui_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

class ViewTest : public GameTest {
protected:
    static float CameraZ() { return Camera::Main()->node().Position().z; }
    static Color Fog() { return Camera::Main()->environment.fogColor; }
};

// The flight starts near the wall's finish, is still under way after 7 seconds and is over by 9.
// The arrival event and the interface's return are both checked between those two moments.
TEST_F(ViewTest, ANewEraIsFlownOverWithTheInterfaceHidden) {
    game.Boot();
    game.WaitForScene();
    int arrivals = 0;
    GameManager::Instance()->OnChapterStartCamFinishedMoving.Add(GameManager::Instance(), [&] { ++arrivals; });
    EXPECT_NEAR(CameraZ(), LevelEnd::Instance()->LevelEndFinish->Position().z - 8.2f, 10);
    game.Wait(7);
    EXPECT_EQ(UIManager::Instance()->uiCanvasGroup->alpha, 0);
    EXPECT_EQ(arrivals, 0);
    game.Wait(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(UIManager::Instance()->uiCanvasGroup->alpha, 1);
    EXPECT_TRUE(Camera::Main()->Sees({0, 0, 0}));
}

TEST_F(ViewTest, UnknownCamerasAreIgnoredAndDetoursComeBack) {
    Play("set IsChapterNew int 0\nlaunch");
    CameraManager& cameras = *CameraManager::Instance();
    ASSERT_EQ(cameras.vcams.size(), 9u);
    cameras.ActivateVirtualCamera(CameraIndex::Run);
    // With nine cameras the valid indexes are 0 to 8, so these two lie just outside either end.
    for (int index : {-1, 9}) cameras.ActivateVirtualCamera(index);
    const Ref<VirtualCamera> run = cameras.GetActiveVirtualCamera();
    EXPECT_EQ(run, cameras.vcams[CameraIndex::Run]);

    cameras.ShakeCamera(0.5f, 3);
    EXPECT_EQ(run->amplitudeGain, 3);
    cameras.IncidateTransform(Scene::Root().AddChild("Target", {0, 0, 200}), 2);
    // The detour lasts 2 seconds: at 1.5 the camera is still near the target at z 200, and at 3.5
    // it is back behind z 0.
    game.Wait(1.5);
    EXPECT_GT(CameraZ(), 150);
    game.Wait(2);
    EXPECT_LT(CameraZ(), 0);
    EXPECT_EQ(run->amplitudeGain, 0);
}

TEST_F(ViewTest, TheEraChoosesTheSceneryExceptInTheTower) {
    Play("set CurrentChapterIndex int 4\nlaunch");
    EXPECT_EQ(Fog(), GetEraLook("wild_west").environment.backgroundColor);
    EnvironmentManager& manager = *EnvironmentManager::Instance();
    manager.SelectEnvironment({.backgroundColor = Color::Red});
    EXPECT_EQ(Fog(), manager.defaultEnvironmentData.backgroundColor);
    GameManager::Instance()->gameMode = GameMode::Tower;
    manager.Init();
    EXPECT_EQ(Fog(), manager.towerEnvironmentData.backgroundColor);
}

TEST_F(ViewTest, ScreenEffectsRemoveThemselves) {
    Play("launch");
    const Ref<Node> effect = ParticleManager::Instance()->LaunchUI(ScreenEffect::Celebration, {100, 200, 0}, 2);
    EXPECT_EQ(effect->Position(), Vec3(100, 200, 0));
    EXPECT_FALSE(ParticleManager::Instance()->LaunchUI(1, {}, 1));
    game.Wait(3.2);
    // The reference turns false once the effect's node is gone.
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace qs
