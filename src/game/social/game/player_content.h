#pragma once

#include <optional>
#include <vector>

#include "game/core/rarity.h"

namespace qs {

class Node;

/// The card's gear boxes and its room for pets: as many as a player wears.
inline constexpr int ProfileGearSlotCount = 6;
inline constexpr int ProfilePetBoxCount = 3;
/// The side of a gear box, which the card's places for them take.
inline constexpr float ProfileGearBoxSize = 112;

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

/// What the card asks of the features that keep what a player wears, which it does not name: the wiring answers.
/// The worn items themselves it shows as granted items. Unanswered, the player wears nothing and a slot shows nothing.
struct ProfileContentHooks {
    /// What the player of this device wears now, gear in the order of the card's slots.
    PlayerContent (*collect)() = [] { return PlayerContent(); };
    /// Shows gear slot `slot` of the card empty under `parent`, in `kept` if it is such a box, and returns the box.
    Node* (*showEmptyGearSlot)(Node& parent, int slot, Node* kept) = [](Node&, int, Node*) -> Node* { return nullptr; };
};

ProfileContentHooks& ProfileContent();

}  // namespace qs
