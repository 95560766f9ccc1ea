#pragma once

#include <vector>

#include "game/ui/kit/panels.h"

namespace qs {

class TalentLabel;
class TalentPrequisiteLabel;

/// Its upper half hangs from the window's top and the rest stands on its bottom, so that its height may change.
struct TalentConfirmationView {
    kit::PanelView popup;
    Ref<TalentLabel> talentLabel;
    Ref<Text> talentAttributeText;
    Ref<Text> talentDescriptionText;
    /// Shows what the research would change, as before and after.
    Ref<Node> valueChange;
    Ref<Text> talentCurrentValueText;
    Ref<Text> talentNextValueText;
    Ref<Text> talentCurrentMaxValueText;
    Ref<Text> remainingTimeText;
    Ref<Text> talentCostText;
    Ref<kit::TileButton> startResearchButton;
    Ref<kit::TileButton> rewardedSkipButton;
    Ref<kit::TileButton> finishResearchButton;
    Ref<Text> fisishGemCostText;
    /// Holds the labels, at the bottom or above the buttons of a research.
    Ref<Node> prerequisites;
    std::vector<Ref<TalentPrequisiteLabel>> prequisiteLabels;
};

TalentConfirmationView BuildTalentConfirmationView(Node& layer, int skipMinutes);
/// Stands the prerequisites on the bottom, or on the buttons that hasten a research. Returns how much taller that
/// makes the window.
float PlacePrerequisites(TalentConfirmationView& view, bool onButtons);

}  // namespace qs
