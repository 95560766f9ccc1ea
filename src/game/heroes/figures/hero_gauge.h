#pragma once

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace qs {

class Slider;
class Text;

/// The bar in the first row of a hero's labels, which counts up to its next gift.
class HeroGauge {
public:
    HeroGauge() = default;
    HeroGauge(Node& labels, Sprite icon);

    void Show(int count, int threshold) const;

private:
    Ref<Slider> slider_;
    Ref<Text> label_;
};

/// A line of text in a row of a hero's labels; the top one is 0.
Text& AddHeroCaption(Node& labels, int row, float fontSize);

}  // namespace qs
