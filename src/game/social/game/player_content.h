#pragma once

#include <optional>
#include <vector>

#include "game/core/rarity.h"
#include "game/equipment/gear/gear_types.h"

namespace qs {

/// The gear slots of the card, in order.
inline constexpr GearType ProfileGearSlots[] = {GearType::Weapon, GearType::Armor,  GearType::Helmet,
                                                GearType::Boots,  GearType::Gloves, GearType::Ring};

/// What the card shows of the player's own equipment.
struct PlayerContent {
    struct EquippedGearData {
        int gearId = -1;
        /// Nothing in the game shows it yet.
        int gearLevel = 0;
        Rarity gearRarity{};
    };
    struct EquippedPetData {
        int petId = 0;
        int petLevel = 0;
    };
    struct EquippedMountData {
        int mountId = 0;
        int mountLevel = -1;
    };

    int eraIndex = 0;
    /// One for each gear box; none for an empty slot.
    std::vector<std::optional<EquippedGearData>> equipedGearDataArray;
    std::vector<EquippedPetData> equippedPetsDataArray;
    std::optional<EquippedMountData> equippedMountData;
};

/// What the player of this device has equipped now, from the gear, the pets and the mount.
PlayerContent CollectPlayerContent();

}  // namespace qs
