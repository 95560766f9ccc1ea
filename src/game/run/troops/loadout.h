#pragma once

#include <optional>
#include <vector>

#include "game/core/rarity.h"
#include "game/run/troops/gear_set.h"

namespace qs {

class Node;

/// The gear weapon that the player has equipped: its rarity, its slot's level, and its set, whose shots the lead
/// troop fires; no set when its definition is missing.
struct GearWeapon {
    Rarity rarity{};
    int level = 0;
    std::optional<GearSet> set;
};

/// What the run reads of what the player takes into it: gear, a mount and pets. The equipment and the companions keep
/// it and answer from their scene builders, so the run asks from `Init` on. Unanswered, the player wears no gear,
/// rides no mount and has no pet.
struct RunLoadout {
    /// The ids of the pieces that the player wears, each shown on the lead troop.
    std::vector<int> (*wornGearIds)() = [] { return std::vector<int>(); };
    std::optional<GearWeapon> (*gearWeapon)() = [] { return std::optional<GearWeapon>(); };
    /// Shows the gear weapon, or its empty slot, in a box that fills `place`, built there the first time.
    void (*showGearWeapon)(Node& place) = [](Node&) {};

    /// The index of the ridden mount; -1 for none.
    int (*mountedIndex)() = [] { return -1; };
    /// Puts what carries the ridden mount's model under a lead troop.
    void (*addMount)(Node& troop) = [](Node&) {};

    /// Stops or starts the pets' shooting, with the crowd's.
    void (*setPetsShooting)(bool shooting) = [](bool) {};
};

RunLoadout& Loadout();

}  // namespace qs
