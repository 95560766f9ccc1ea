#pragma once

#include "game/companions/pets/pet_rules.h"
#include "game/core/config/config_row.h"
#include "game/core/mono_singleton.h"

namespace qs {

class ModelPreview;

/// Shows a pet's model in a view; none empties it.
void ShowPetModel(ModelPreview& preview, const PetData* pet);

/// The three slots of the pets page: free, locked by the summon level or by the Pets card, or holding a pet, whose
/// model stands in it. A pet that finds no free slot chooses one to take over.
class PetsUIToThreeDSlotController : public MonoSingleton<PetsUIToThreeDSlotController> {
public:
    void Init();
    void SetSlots();
    /// Shows or hides the choice of a slot for the pet.
    void SetActiveHands(const PetData* pet, bool active);
    /// Puts the pet being placed into that slot, in place of any other.
    void OnClickHand(int slotIndex);
    /// The model of each slot's pet.
    void SetActiveAutoAllViewCameras();
    void SetActiveSlotPetModel(const PetData* pet, int slotIndex, bool active);

private:
    /// Over the Pets card's slot while the card lasts.
    void SetActiveRemainingDayGo();
    void SetRemainingDayTMP();

    ConfigRow<PetData> petData;
};

}  // namespace qs
