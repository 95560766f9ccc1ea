#pragma once

#include "game/core/config/config_row.h"
#include "game/progression/talents/talent_confirmation_layout.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

struct TalentData;

/// One talent in full: its values, what it needs, and the buttons that start, shorten or finish its research.
class TalentResearchConfirmationPanel final : public Component {
public:
    /// What an advert takes off.
    static constexpr int SkipSeconds = 600;

    explicit TalentResearchConfirmationPanel(const TalentConfirmationView& view);

    /// The tutorial makes it 0 for a while.
    int finishGemCostPerMinute = 6;

    /// While it is open, this turns it to another talent.
    void OpenPanel(const TalentData& talent);
    void ClosePanel();
    bool IsPanelOpen() const { return view_.popup.IsShown(); }
    const TalentConfirmationView& View() const { return view_; }

private:
    void ShowValues(int level);
    void ShowPrerequisites(bool isMaxLevel, bool isResearching);
    void HandleTimeBasedFileds();
    int FinishPrice() const;

    void HandleOnStartResearchButtonClicked();
    void HandleOnRewardedSkipResearchTimeButtonClicked();
    void HandleOnFinishResearchButtonClicked();
    void SkipResearchTime(const TalentData& talent);

    TalentConfirmationView view_;
    ConfigRow<TalentData> currentTalentData;
    ModalScope modal_;
};

TalentResearchConfirmationPanel& BuildTalentResearchConfirmationPanel(Node& layer);

}  // namespace qs
