#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace qs {

class Slider;
class Text;

/// The boot scene's screen: restores the save, starts the clock, waits for the social player and loads the game.
class LoadingScreen : public Component {
public:
    Ref<Slider> progressSlider;
    Ref<Text> loadingText;
    Ref<Text> percentageText;
    /// What to read ahead of the game scene, all in the frame before it loads.
    std::vector<std::function<void()>> preloads;
    /// Whether the social backend has answered, or given up; the game scene waits for it. Without one there is nothing
    /// to wait for.
    static bool NoSocialToWaitFor() { return true; }
    bool (*hasSocialAnswered)() = NoSocialToWaitFor;

private:
    void Start() override;

    Task AnimateText();
    Task Load();
    void ShowProgress(float progress);
};

}  // namespace qs
