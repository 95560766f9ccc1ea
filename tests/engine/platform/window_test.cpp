#include "engine/platform/window.h"

#include <SDL.h>

#include <map>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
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
    /// One frame of the windowed game.
    void Frame() {
        window.PollEvents();
        RunFrames(1);
        window.Present();
    }

    Window window{{.size = Size, .offscreen = true}};
};

TEST_F(WindowTest, AClickMadeWhileTheOldSceneStillShowedNeverActsOnTheNew) {
    // Each scene is one button that counts its clicks.
    std::map<std::string, int> clicks;
    for (const std::string name : {"Old", "New"}) {
        Scene::Register(name, [&clicks, name](Node& root) {
            auto& button = AddPlate(Canvas::AddScreen(root, "Screen").node(), Screen::Bounds()).Add<Button>();
            button.onClick.Add(button, [&clicks, name] { ++clicks[name]; });
        });
    }
    Scene::Load("Old");
    Frame();
    Click();
    Frame();
    Frame();
    ASSERT_EQ(clicks["Old"], 1);

    // The frame that builds the new scene is slow, and the player clicks on the picture of the old one meanwhile.
    Scene::Load("New");
    window.PollEvents();
    RunFrames(1);
    Click();
    window.Present();
    Frame();
    Frame();
    EXPECT_EQ(Scene::Name(), "New");
    EXPECT_EQ(clicks["Old"] + clicks["New"], 1);

    Click();
    Frame();
    Frame();
    EXPECT_EQ(clicks["New"], 1) << "a click on the new picture counts";
}

}  // namespace
}  // namespace qs
