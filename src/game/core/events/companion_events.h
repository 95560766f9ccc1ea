#pragma once

#include "engine/base/event.h"

namespace qs {

struct PetData;

/// Pets and mounts.
struct CompanionEvents {
    // Pets
    Event<int, const PetData&> OnPetEquipped;    ///< slotIndex
    Event<int, const PetData&> OnPetUnequipped;  ///< slotIndex
    Event<const PetData&> OnPetUpgraded;
    Event<int> OnPetEggOpened;  ///< count

    // Mounts
    Event<> OnMountPanelLevelUpPressed;
    Event<> OnMountPanelQuickLevelUpPressed;
    Event<> OnMountPanelStarFilled;
    Event<> OnMountPanelTierLeveledUp;
    Event<> OnMountPanelTierTransitionVisual;
    Event<> OnClickMountTransformationButton;  ///< nothing raises or hears it yet
    Event<> OnClickMountUpgradePanelButton;    ///< nothing raises or hears it yet
    Event<> OnClickMountContentItemButton;     ///< nothing raises or hears it yet
    Event<bool> OnActiveStatusMountPanel;
    Event<int> OnClickMountVisual;  ///< index
    Event<> OnMountedMountChanged;
    Event<> OnMountLevelUpgraded;
    Event<> OnMountChestOpened;
};

}  // namespace qs
