#pragma once

#include "engine/scene/node.h"

namespace qs {

class CanvasGroup;
class Image;
class Slider;
class Text;

/// Names a hero that has jumped into the area.
struct HeroBadgeView {
    Ref<Node> section;
    Ref<Image> image;
    Ref<Text> nameText;
};

struct SkillAreaView {
    /// How far apart the tiles stand, in the board's canvas units.
    static constexpr float TilePitch = 225;

    /// The board's foot, on the road: it tips over round this.
    Ref<Node> canvasParent;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> contentParent;
    Ref<Slider> skillProgressBar;
    HeroBadgeView hero;
    HeroBadgeView secondHero;
};

/// The carpet across the road, and the board behind it with an empty row for the tiles.
SkillAreaView BuildSkillAreaView(Node& area);

}  // namespace qs
