#pragma once

#include "game/companions/pets/pet_build_rules.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The pets' build and its record: it pays the candy for a build and stores each change.
class PetBuildManager : public MonoSingleton<PetBuildManager> {
public:
    static constexpr const char* SaveKey = "PetBuildPanel.Save";
    /// The number of slots.
    static constexpr int CellCount = 6;

    /// At the scene's start, so that the run sees the locked slots.
    void InitData();
    /// A build: takes its candy, counts it towards the build level and rolls the unlocked slots anew. False, and
    /// nothing taken, without the candy.
    bool BuildOnce();
    PetBuildLockChange ToggleSlotLock(int slotIndex);
    bool CheckIsThereEnoughCandy() const;

    PetBuildStatStatusType GetSlotStatus(int slotIndex) const { return build_.Status(slotIndex); }
    const PetBuild& Build() const { return build_; }
    static const PetOthersData& Others();

private:
    void Load();
    void Save() const;

    PetBuild build_;
    bool isDataInitialized = false;
};

}  // namespace qs
