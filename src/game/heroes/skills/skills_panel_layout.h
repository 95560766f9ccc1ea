#pragma once

#include "game/ui/kit/panels.h"

namespace qs {

class ScrollView;

struct SkillsPanelView {
    kit::PanelView panel;
    Ref<ScrollView> scroll;
    Ref<Text> heroSkillsText;
    Ref<Image> panelHeroImage;
    Ref<Image> panelSecondHeroImage;
    /// Says when the heroes come.
    Ref<Node> beforeHeroFieldsParent;
    // The cards are placed by hand, from the top centre of these.
    Ref<Node> heroSkillsGridLayout;
    Ref<Node> neutralSkillsGridLayout;
};

SkillsPanelView BuildSkillsPanelView(Node& layer);

}  // namespace qs
