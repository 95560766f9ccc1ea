#pragma once

#include "engine/base/event.h"

namespace qs {

struct ArtifactChestDataSO;
struct ArtifactItemDataSO;

/// Chests, gear and artifacts.
struct EquipmentEvents {
    // Chests and gear
    Event<int> OnRareChestOpened;  ///< count
    Event<int> OnEpicChestOpened;  ///< count
    Event<int> OnItemMerged;
    Event<> OnGearEquipped;
    Event<> OnGearUnequipped;
    Event<> OnGearUpgraded;

    // The God set
    Event<> OnGodGearSetEnergyBonusStateChanged;

    // Artifacts
    Event<const ArtifactItemDataSO&> OnArtifactUnlockedItem;
    Event<const ArtifactItemDataSO&> OnArtifactStarUpItem;
    Event<const ArtifactChestDataSO&> OnArtifactChestOpened;
};

}  // namespace qs
