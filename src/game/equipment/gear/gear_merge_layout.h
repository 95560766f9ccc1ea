/*
 * Declares the handles of the merge page, which the layout creates once and the merge panel then
 * fills and switches. The widget types are only declared ahead, so code that uses their members
 * must include their own headers.
 */
#pragma once

#include <vector>

#include "game/ui/kit/panels.h"

namespace qs {

class ExclamationMark;
class GearBox;
class ScrollView;

/// The merge takes a piece and two copies of it.
inline constexpr int AdditiveBoxCount = 2;

struct GearMergeView {
    kit::PanelView panel;
    Ref<Node> mergeInventoryBoxContainer;
    Ref<ScrollView> mergeInventoryScrollRect;
    Ref<GearBox> baseMergableGearBox;
    /// The merge takes two.
    std::vector<Ref<GearBox>> addiveMergableGearBoxes;
    Ref<GearBox> productMergedGearBox;
    // Shown while the base box is empty; the section below takes its place once a piece is picked.
    Ref<Node> itemNotSelectedSection;
    Ref<Node> itemSelectedSection;
    Ref<Text> gearNameText;
    Ref<Text> currentMaxLevelText;
    Ref<Text> nextMaxLevelText;
    Ref<Text> currentAttributeText;
    Ref<Text> nextAttributeText;
    Ref<kit::TileButton> mergeButton;
    Ref<kit::TileButton> mergeAllButton;
    Ref<ExclamationMark> mergeExclamationMark;
};
GearMergeView BuildGearMergeView(Node& layer);

}  // namespace qs
