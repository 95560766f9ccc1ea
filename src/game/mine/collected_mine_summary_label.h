#pragma once

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace qs {

class CanvasGroup;
class Text;

/// A card that counts up a number of collected mines and what they are worth together.
/// Nothing in the game uses it yet; it is kept for a summary of the mine to come.
class CollectedMineSummaryLabel final : public Component {
public:
    static constexpr float FadeSeconds = 0.4f;
    static constexpr float CountSeconds = 0.8f;

    Ref<Text> collectedMineCountText;
    Ref<Text> moneyText;
    Ref<Image> mineImage;
    Ref<CanvasGroup> canvasGroup;

    /// Fades and shrinks the card in while both figures run up from 0.
    void LaunchLabel(Sprite mine, int mineCount, float valuePerMine);
};

/// The card on a new child of `parent`, hidden until launched.
CollectedMineSummaryLabel& BuildCollectedMineSummaryLabel(Node& parent);

}  // namespace qs
