#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "game/companions/pets/pet_build_rules.h"
#include "game/core/mono_singleton.h"

namespace qs {

struct PetBuildView;

/// The build of the pets: candy rolls a bonus into every open slot that the player has not locked. Only locked slots
/// count, and each one locked makes the next build dearer.
class PetBuildPanelController : public MonoSingleton<PetBuildPanelController> {
public:
    static constexpr const char* SaveKey = "PetBuildPanel.Save";
    /// The number of slots.
    static constexpr int CellCount = 6;
    std::string maxSelectToast = "Locking all build slots is not possible!";
    /// The progress bar's fill.
    float buildFillTweenDur = 0.35f;
    Ease buildFillEase = Ease::OutCubic;

    PetBuildPanelController();
    ~PetBuildPanelController() override;

    /// At the scene's start, so that the run sees the locked slots.
    void InitData();
    void OpenPanel();
    void ClosePanel();
    void OnPressBuild();
    void OnSlotClicked(int slotIndex);
    bool CheckIsThereEnoughCandy() const;

    PetBuildStatStatusType GetSlotStatus(int slotIndex) const { return build_.Status(slotIndex); }
    const PetBuild& Build() const { return build_; }

private:
    void Load();
    void Save() const;
    void RefreshAllUI();
    /// Fills the bar to its new share; after a level gained, from empty.
    void RefreshLevelBar(float target);
    void RefreshBadge();

    PetBuild build_;
    std::unique_ptr<PetBuildView> view_;
    bool isDataInitialized = false;
    Tween fill_;
};

}  // namespace qs
