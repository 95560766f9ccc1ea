#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "game/ui/screens/ui_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

class ScreensTest : public GameTest {
protected:
    ScreensTest() { Play("set IsChapterNew int 0"); }
};

TEST_F(ScreensTest, ThePreRunScreenFadesAtTheTapAndIsSwitchedOffLater) {
    Play("launch\nexpect Level 1\ntap Tap to start\nwait 2");
    EXPECT_FALSE(Sight::TapPointOfNode("SettingsPanelButton"));
    EXPECT_TRUE(UIManager::Instance()->preGamePanel->IsActiveSelf());
    Play("wait 0.3\nexpect Level 1");
    EXPECT_FALSE(UIManager::Instance()->preGamePanel->IsActiveSelf());
}

TEST_F(ScreensTest, TheFirstLevelEndsPlainlyAndACompletedEraOutranksThat) {
    Play("launch");
    UIManager::Instance()->OpenLevelFinishPanel(1);
    Play("wait 0.9\nexpect-no Level Completed!\nwait 1\nexpect Level Completed!\nexpect Continue\nexpect-no Claim x2");
    UIManager::Instance()->OpenLevelFinishPanel(0, true);
    Play("wait 1\nexpect Chapter Completed!\nexpect-no Next era");
}

TEST_F(ScreensTest, TheFinishScreenChangesPagesAndCountsUpANewBest) {
    Play("launch");
    const auto screens = UIManager::Instance();
    screens->OpenLevelFinishPanel(0);
    screens->LaunchNewBestAnimation(42.25f);
    Play("until 42.3 ft");

    screens->successPanelPages.push_back(screens->successPanel->AddChild("Second").Add<CanvasGroup>());
    screens->OpenSuccessPanelPage(2, 0);
    Play("wait 0.5\nexpect Level Completed!");
    screens->OpenSuccessPanelPage(1, 0);
    Play("wait 0.5\nexpect-no Level Completed!");
}

TEST_F(ScreensTest, TheBannerNeverLiesOverAControl) {
    Play(R"(
        remote ad_settings {"firstBannerDelay": 0}
        set LevelNo int 4
        set StarterPackPurchased int 1
        launch
        tap Tap to start
        until Placeholder banner
    )");
    const Ref<Node> banner = Scene::FindNamed("Banner");
    const float top = banner->Position().y + banner->Size().y / 2;
    // From the tap, with the bar still sliding away, to the finish screen.
    for (int step = 0; step < 600 && !Sight::Shows("No Thanks"); ++step) {
        for (const auto& [node, point] : TapTargets()) {
            const float bottom = node->Position().y - node->Size().y * node->Pivot().y;
            EXPECT_TRUE(!banner->IsActive() || bottom >= top || node->Size() == Screen::Size()) << node->name;
        }
        Play("wait 0.2");
    }
    Play("expect No Thanks\nexpect-no Placeholder banner");
}

}  // namespace
}  // namespace qs
