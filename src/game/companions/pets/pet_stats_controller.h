#pragma once

#include <memory>

#include "game/companions/pets/pet_rules.h"
#include "game/core/mono_singleton.h"

namespace qs {

struct PetStatsView;

/// The totals of the pets: the damage that the equipped ones deal, what owning them adds, and what the selected build
/// adds. The stats button of the pets page shows the first and opens all three.
class PetStatsController : public MonoSingleton<PetStatsController> {
public:
    PetStatsController();
    ~PetStatsController() override;

    void Init();
    void OpenPanel();
    void SetPetStatButtonTMP();

    // Computed afresh from the saves, also before the page is built.
    static float GetTotalEquippedDamage();
    static PetBoostTotals GetOwnedStatsFromEquippedPets();
    static PetBuildTotals GetSelectedBuildTotals();

private:
    void Close();
    std::unique_ptr<PetStatsView> view_;
};

}  // namespace qs
