#pragma once

#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"

namespace qs {

struct PetBuildView;

/// The build's popup: candy rolls a bonus into every open slot that the player has not locked. Only locked slots
/// count, and each one locked makes the next build dearer; `PetBuildManager` pays and stores.
class PetBuildPanelController : public MonoSingleton<PetBuildPanelController> {
public:
    std::string maxSelectToast = "Locking all build slots is not possible!";
    /// The progress bar's fill.
    float buildFillTweenDur = 0.35f;
    Ease buildFillEase = Ease::OutCubic;

    PetBuildPanelController();
    ~PetBuildPanelController() override;

    /// At the scene's start, with the build's record.
    void InitData();
    void OpenPanel();
    void ClosePanel();
    void OnPressBuild();
    void OnSlotClicked(int slotIndex);

private:
    void RefreshAllUI();
    /// Fills the bar to its new share; after a level gained, from empty.
    void RefreshLevelBar(float target);
    void RefreshBadge();

    std::unique_ptr<PetBuildView> view_;
    bool isDataInitialized = false;
    Tween fill_;
};

}  // namespace qs
