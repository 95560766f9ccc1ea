/*
 * Plays short scripts against the assembled game and checks what the player would see and could
 * tap. Play moves the game on and fails on an unmet expectation, while Sight and UIManager are
 * read between scripts for what a script can't express. The order of the lines therefore matters:
 * saved keys are set before the launch, and the waits place each check before or after a fade.
 */
#include <cctype>

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "game/ui/kit/free_button.h"
#include "game/ui/screens/ui_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

class ScreensTest : public GameTest {
protected:
    // The key is set before a test's own script runs, so each launch already finds it.
    ScreensTest() { Play("set IsChapterNew int 0"); }
};

TEST_F(ScreensTest, ThePreRunScreenFadesAtTheTapAndIsSwitchedOffLater) {
    // Two seconds after the tap the button can no longer be tapped although the panel is still
    // active; 0.3 seconds later the panel must be off.
    Play("launch\nexpect Level 1\ntap Tap to start\nwait 2");
    EXPECT_FALSE(Sight::TapPointOfNode("SettingsPanelButton"));
    EXPECT_TRUE(UIManager::Instance()->preGamePanel->IsActiveSelf());
    Play("wait 0.3\nexpect Level 1");
    EXPECT_FALSE(UIManager::Instance()->preGamePanel->IsActiveSelf());
}

TEST_F(ScreensTest, TheFirstLevelEndsPlainlyAndACompletedEraOutranksThat) {
    Play("launch");
    UIManager::Instance()->OpenLevelFinishPanel(1);
    // The title is still missing after 0.9 seconds and must be there after 1.9.
    Play("wait 0.9\nexpect-no Level Completed!\nwait 1\nexpect Level Completed!\nexpect Continue\nexpect-no Claim x2");
    UIManager::Instance()->OpenLevelFinishPanel(0, true);
    Play("wait 1\nexpect Chapter Completed!\nexpect-no Next era");
}

TEST_F(ScreensTest, TheFinishScreenChangesPagesAndCountsUpANewBest) {
    Play("launch");
    const auto screens = UIManager::Instance();
    screens->OpenLevelFinishPanel(0);
    // 42.25 lies exactly between two tenths and has to be shown rounded up, as 42.3.
    screens->LaunchNewBestAnimation(42.25f);
    Play("until 42.3 ft");

    screens->successPanelPages.push_back(screens->successPanel->AddChild("Second").Add<CanvasGroup>());
    // This call must leave the title up; only the later one with 1 takes it away.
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
    // The upper edge, for a pivot in the middle: a centre at 50 and a height of 100 give 100.
    const float top = banner->Position().y + banner->Size().y / 2;
    // From the tap, with the bar still sliding away, to the finish screen.
    for (int step = 0; step < 600 && !Sight::Shows("No Thanks"); ++step) {
        // 600 steps of 0.2 seconds bound the run at 120 seconds; if the finish screen never comes,
        // the last script fails.
        for (const auto& [node, point] : TapTargets()) {
            // Position is where the pivot lies: at y 200, with height 100 and pivot 0.5, the
            // bottom is 150.
            const float bottom = node->Position().y - node->Size().y * node->Pivot().y;
            // A control as large as the screen reaches under the banner wherever it lies, so it is
            // exempt.
            EXPECT_TRUE(!banner->IsActive() || bottom >= top || node->Size() == Screen::Size()) << node->name;
        }
        Play("wait 0.2");
    }
    Play("expect No Thanks\nexpect-no Placeholder banner");
}

// A button that gives something for nothing is of one colour on every screen, also one that plays an advert first.
TEST_F(ScreensTest, EveryFreeButtonIsOfTheOneFreeColour) {
    // Counted so that the test can't pass by finding no free button at all.
    int seen = 0;
    const auto check = [&seen] {
        for (const VisibleText& text : Sight::Texts()) {
            // Without a space find gives npos, and substr then takes the whole text.
            std::string word = text.text.substr(0, text.text.find(' '));
            // tolower is undefined for negative values, which a plain char may hold.
            std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
            const auto* button = text.node ? text.node->GetInParent<kit::TileButton>() : nullptr;
            if (word != "free" || !button) continue;
            EXPECT_EQ(button->image->color, kit::FreeColor) << text.text << " on " << button->node().Path();
            ++seen;
        }
    };
    Play(R"(
        set PrestigeOnboardingCompleted int 1
        set CurrentChapterIndex int 4
        set PreviousWorldCompleteLevel int 40
        set LevelNo int 42
        set PatrolMechanicOnboarded int 1
        launch
        tap @ShopTab
        wait 0.6
    )");
    check();
    Play("tap @BattleTab\nwait 0.6\ntap @Patrol\nwait 1\nexpect Fast Patrol");
    check();
    // The daily gems, the daily diamonds and the patrol's advert.
    EXPECT_GE(seen, 3);
}

}  // namespace
}  // namespace qs
