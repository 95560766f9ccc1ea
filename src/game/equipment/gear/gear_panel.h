#pragma once

#include <string_view>

#include "game/core/mono_singleton.h"

namespace qs {

class GearInspectionPanel;
class GearLookUpPanel;
class GearMergePanel;
class GearPage;

/// The gear tab's page and popups, made when first shown, and the gear's tutorial. What they show and change is
/// `GearManager`'s.
class GearPanel : public MonoSingleton<GearPanel> {
public:
    static constexpr std::string_view OnboardingSaveKey = "GearMechanicOnboarded";

    void Init();
    /// Once, in the gear's era when its announcements end.
    void OnboardGearMechanic();
    /// The gear tab's page, made when first shown.
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return isPanelOpen; }
    GearPage& Page();
    GearInspectionPanel& InspectionPanel();
    GearLookUpPanel& LookUpPanel();
    GearMergePanel& MergePanel();
    /// The gear tab's badge.
    bool AreAnyActionsAvailable() const;
    /// Refreshes the page and the tab's badge.
    void HandleGearBoxes();

private:
    bool isPanelOpen = false;
    Ref<GearPage> page_;
    Ref<GearInspectionPanel> inspectionPanel_;
    Ref<GearLookUpPanel> lookUpPanel_;
    Ref<GearMergePanel> mergePanel_;
};

}  // namespace qs
