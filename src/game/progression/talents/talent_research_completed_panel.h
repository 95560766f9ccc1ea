/*
 * Declares the overlay that shows a talent's new level and value; its widgets and events are
 * public because the builder function fills and wires them from outside the class.
 */
#pragma once

#include "game/ui/kit/panels.h"

namespace qs {

class TalentLabel;
struct TalentData;

/// Celebrates a completed research.
class TalentResearchCompletedPanel final : public Component {
public:
    kit::PanelView overlay;
    Ref<TalentLabel> talentLabel;
    Ref<Text> talentNameText;
    Ref<Text> talentLevelText;
    Ref<Text> talentValueText;
    Ref<Button> continuneButton;
    Event<> OnPanelOpened;
    Event<> OnPanelClosed;

    void OpenPanel(const TalentData& talent);
    void ClosePanel();
    bool IsPanelOpen() const { return overlay.IsShown(); }
};

TalentResearchCompletedPanel& BuildTalentResearchCompletedPanel(Node& layer);

}  // namespace qs
