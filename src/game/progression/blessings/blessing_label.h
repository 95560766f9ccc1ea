#pragma once

#include "engine/tween/tween.h"
#include "game/core/config/config_row.h"
#include "game/progression/blessings/blessing_layout.h"

namespace qs {

/// One blessing's row of the panel, where it is paid for.
class BlessingLabel final : public Component {
public:
    BlessingLabel(const BlessingData& data, const BlessingLabelView& view);

    void Init();
    /// Celebrates an activation.
    void UpdateLabel();
    void HandleButtons();

    Ref<Button> ActivateButton() const { return view_.activateButton; }
    bool CanUseActivateButton() const;

private:
    BlessingSaveData& Save() const;
    void OnActivateButtonClicked();
    void TryWatchAdForActivation();
    void ActivateBlessing();

    void ShowActiveState();
    /// Sets the texts and the bar to an amount of experience.
    void ShowExperience(int experience);
    void ShowProgressionText(int experience);
    /// Moves the bar on to the saved experience, by way of its end when a level was gained.
    void SetSlider();

    ConfigRow<BlessingData> blessingData;
    BlessingLabelView view_;
    int shownLevel_ = 0;
    Tween fill_;
};

}  // namespace qs
