#pragma once

#include "game/progression/incremental/pre_run_card.h"

namespace qs {

class ItemBox;
class UiParticles;
namespace kit {
class ProgressBar;
}

struct AnvilView {
    /// Its icon is the anvil.
    PreRunCardView card;
    /// Turns about the end of its handle; at rest its position and rotation are zero.
    Ref<Node> hammerTransform;
    Ref<Image> anvilLevelBackgroundImage;
    Ref<kit::ProgressBar> craftingProgress;
    Ref<ItemBox> currentItemBox;
    Ref<ItemBox> nextItemBox;
    Ref<UiParticles> sparks;
    Ref<UiParticles> levelUpBurst;
};

AnvilView BuildAnvilView(Node& row);

}  // namespace qs
