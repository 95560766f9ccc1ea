/*
 * Handles to the nodes of the two unlock overlays, with the common ones in a base struct that a
 * single helper can fill; the hero data is only forward-declared because the builders take it by
 * reference.
 */
#pragma once

#include "game/ui/kit/panels.h"

namespace qs {

struct HeroData;

/// What both overlays have.
struct UnlockOverlayView {
    kit::PanelView panel;
    Ref<Image> shine;
    Ref<UiParticles> burst;
};

struct CardFillingView : UnlockOverlayView {
    Ref<Node> animateCardRect;
    Ref<Node> ownedCardRect;
    Ref<kit::ProgressBar> animateCardSlider;
};

struct HeroCelebrationView : UnlockOverlayView {
    Ref<Node> lockedFace;
    Ref<Node> unlockedFace;
    Ref<Image> lockIconImage;
    Ref<Text> heading;
    Ref<Node> skillCardContainer;
};

CardFillingView BuildCardFilling(Node& layer, const HeroData& hero, int amount);
HeroCelebrationView BuildHeroCelebration(Node& layer, const HeroData& hero);

}  // namespace qs
