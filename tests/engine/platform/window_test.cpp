#include "engine/platform/window.h"

#include "engine/render/presenter.h"

#include <SDL.h>

#include <map>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/press_burst.h"
#include "engine/ui/screen.h"
#include "support/ui_test.h"

namespace qs {
namespace {

class WindowTest : public UiTest {
protected:
    static constexpr glm::ivec2 Size{180, 320};

    /// A press and a release of the mouse in the middle of the window, as the system queues them.
    static void Click() {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = Size.x / 2, .y = Size.y / 2};
            SDL_PushEvent(&event);
        }
    }
    /// One frame of the windowed game, shown at once unless the next one is due.
    void Frame(bool nextIsDue = false) {
        window.PollEvents();
        RunFrames(1);
        presenter.Draw(nextIsDue);
    }
    /// The player looks at the screen for longer than a burst's gap, while the frames go on.
    void LookForAWhile() {
        const Uint32 until = SDL_GetTicks() + static_cast<Uint32>(LookSeconds * 1000) + 50;
        while (SDL_GetTicks() < until) {
            Frame();
            SDL_Delay(10);
        }
    }
    /// Each scene is one button that counts its clicks.
    void AddCountingScenes() {
        for (const std::string name : {"Old", "New"}) {
            Scene::Register(name, [this, name](Node& root) {
                auto& button = AddPlate(Canvas::AddScreen(root, "Screen").node(), Screen::Bounds()).Add<Button>();
                button.onClick.Add(button, [this, name] { ++clicks[name]; });
            });
        }
    }

    /// Shows the old scene, which counts the player's click on it.
    void ClickOnTheOldScene() {
        AddCountingScenes();
        Scene::Load("Old");
        Frame();
        Click();
        Frame();
        Frame();
        EXPECT_EQ(clicks["Old"], 1);
    }

    /// A burst that began on the old scene goes on, a click every other frame, once the new scene has shown.
    void BurstOnIntoTheNewScene(int clicksAfter) {
        ClickOnTheOldScene();
        Scene::Load("New");
        for (int i = 0; i < clicksAfter; ++i) {
            Frame();
            Click();
            Frame();
        }
    }

    /// Once the new scene shows, it counts a click that the player makes after a look at it, and the click made on
    /// the old picture counted nowhere.
    void ExpectOnlyAClickOnTheNewPictureCounts(int clicksBefore) {
        EXPECT_EQ(Scene::Name(), "New");
        EXPECT_EQ(clicks["Old"] + clicks["New"], clicksBefore);
        LookForAWhile();
        Click();
        Frame();
        Frame();
        EXPECT_EQ(clicks["New"], 1) << "a click on the new picture counts";
    }

    Window window{{.size = Size, .offscreen = true}};
    Presenter presenter{window};
    std::map<std::string, int> clicks;
};

TEST_F(WindowTest, AClickMadeWhileTheOldSceneStillShowedNeverActsOnTheNew) {
    ClickOnTheOldScene();

    // The frame that builds the new scene is slow, and the player clicks on the picture of the old one meanwhile.
    Scene::Load("New");
    window.PollEvents();
    RunFrames(1);
    Click();
    window.Present(Input::CurrentPicture());
    Frame();
    Frame();
    ExpectOnlyAClickOnTheNewPictureCounts(1);
}

TEST_F(WindowTest, AClickMadeBeforeALateFrameShowsActsOnThePictureBefore) {
    AddCountingScenes();
    Scene::Load("Old");
    Frame();
    Frame();

    // The frame that builds the new scene waits to be shown until the next one has been updated, and the player
    // clicks on the old picture meanwhile.
    Scene::Load("New");
    Frame(true);
    Click();
    Frame();
    Frame();
    ExpectOnlyAClickOnTheNewPictureCounts(0);
}

TEST_F(WindowTest, ABurstOfClicksActsOnNothingInTheSceneThatReplacedTheOneItBeganOn) {
    // Each click comes a few milliseconds after the one before, well after the new scene has shown.
    BurstOnIntoTheNewScene(10);
    ExpectOnlyAClickOnTheNewPictureCounts(1);
}

TEST_F(WindowTest, AFrameThatStallsInABurstDoesNotEndIt) {
    BurstOnIntoTheNewScene(5);
    // A frame takes longer than a burst's gap while the player goes on clicking: the clicks wait in the queue, and the
    // system times them only when the game reads them.
    SDL_Delay(static_cast<Uint32>(LookSeconds * 1000) + 100);
    Click();
    Frame();
    Frame();
    ExpectOnlyAClickOnTheNewPictureCounts(1);
}

}  // namespace
}  // namespace qs
