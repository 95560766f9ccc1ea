#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class Image;
class Slider;
class Text;

/// Shows how much of the wall is down, and the era that waits behind it.
class LevelFinishPanelProgressionSection : public MonoSingleton<LevelFinishPanelProgressionSection> {
public:
    Ref<Slider> progressionSlider;
    Ref<Text> progressionText;
    Ref<Image> chapterTile;
    Ref<Image> chapterImage;
    Ref<Text> chapterName;

    void Init();
    void RefreshProgressionSection();
    /// Moves the bar to where this level has brought the wall, once the panel has opened.
    void UpdateSlider();

private:
    void Start() override { Init(); }
    void ShowProgress(float share) const;
};

}  // namespace qs
