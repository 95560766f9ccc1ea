#pragma once

#include <boost/describe.hpp>

#include <vector>

namespace qs {

/// The slots.
enum class GearType { Helmet, Armor, Ring, Gloves, Boots, Weapon };

enum class GearSet { Demonic, Guardian, Rogue, Tribal, Valkyrie, God };
BOOST_DESCRIBE_ENUM(GearSet, Demonic, Guardian, Rogue, Tribal, Valkyrie, God)

struct SetBonusRequirement {
    int requiredCount = 0;
};

/// What wearing several pieces of one set gives.
struct SetBonus {
    GearSet gearSet{};
    std::vector<SetBonusRequirement> requirements;
};

enum class Rarity;

/// One definition of gear.
// TODO(equipment/gear): its name, pictures and stats.
struct GearData {
    GearType gearType{};
    GearSet gearSet{};
    bool isSTier = false;
};

/// One owned piece.
struct GearRartiyTypePair {
    Rarity gearRarity{};
    int gearID = 0;
};

}  // namespace qs
