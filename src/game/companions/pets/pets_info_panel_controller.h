#pragma once

#include <memory>

#include "game/companions/pets/pet_rules.h"
#include "game/core/config/config_row.h"
#include "game/core/mono_singleton.h"

namespace qs {

struct PetDetailView;

/// One pet over the pets page: its model, stats and effects, and its unlock, upgrade and equip.
class PetsInfoPanelController : public MonoSingleton<PetsInfoPanelController> {
public:
    PetsInfoPanelController();
    ~PetsInfoPanelController() override;

    /// Shows the pet; hidden, it gives the bottom bar back.
    void SetActivePanel(int level, const PetData* pet, bool active);
    /// Shows or hides it with the pet it had.
    void SetActivePanel(bool active);
    void Close();
    bool IsOpen() const;
    void SetButtons();

    PetDetailView& View();

private:
    void Init(const PetData& pet);
    void SetStatsTMPs();
    void SetEquippedEffect();
    void SetOwnedEffect();
    void Unlock();
    void Upgrade();
    void Equip();
    void Unequip();

    std::unique_ptr<PetDetailView> view_;
    ConfigRow<PetData> petData;
};

}  // namespace qs
