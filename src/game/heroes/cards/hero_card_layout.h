#pragma once

#include "game/ui/kit/controls.h"

namespace qs {

inline constexpr Vec2 HeroCardSize{154, 200};

struct HeroCardView {
    Ref<Node> node;
    Ref<Button> cardButton;
    Ref<Image> bgImage;
    Ref<Image> neon;
    Ref<Image> heroImage;
    Ref<Text> heroNameTMP;
    Ref<Node> levelPlate;
    Ref<Text> levelNumberTMP;
    Ref<Node> lockIcon;
    /// Counts scrolls on an owned card, and hero cards on the one being unlocked.
    Ref<kit::ProgressBar> slider;
    Ref<Image> sliderIcon;
    Ref<Text> currentlyUnlockingTMP;
    /// In place of the slider: whom to unlock first, a price, or that the hero is coming.
    Ref<Text> noteTMP;
};

HeroCardView BuildHeroCardView(Node& grid, std::string name);

}  // namespace qs
