#pragma once

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace qs {

class Slider;
class Text;

/// The bar at a hero's feet that counts up to its next gift.
class HeroGauge {
public:
    HeroGauge(Node& hero, Sprite icon);

    void Show(int count, int threshold) const;

private:
    Ref<Slider> slider_;
    Ref<Text> label_;
};

/// A line of text in the rows under a hero's feet, the first of which is 0.
Text& AddHeroCaption(Node& hero, int row, float fontSize);

}  // namespace qs
