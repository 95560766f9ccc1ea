#pragma once

#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"

namespace qs {

class Image;
class Text;

struct EvolveSliderView {
    Ref<Image> evolveBar;
    Ref<Image> currentEvolveImage;
    Ref<Image> nextEvolveImage;
    Ref<Text> currentLevelText;
    Ref<Text> nextLevelText;
};

/// The upright bar that climbs from one creature to the next. It waits beside the crowd, and rises when the run starts.
class EvolveSlider : public MonoSingleton<EvolveSlider> {
public:
    explicit EvolveSlider(const EvolveSliderView& view) : view_(view) {}

    void Init();
    void LevelUpSlider(bool animate);
    /// `fill` runs from 0 to 1 within the level.
    void HandleSliderValue(float fill);

private:
    void AssignVisuals();
    void PlayDropAnimation();
    void HandleOnLevelStarted();

    EvolveSliderView view_;
    Tween fillTween_;
    int level_ = 0;
};

/// Builds the manager and its bar.
void BuildEvolve(Node& root);

}  // namespace qs
