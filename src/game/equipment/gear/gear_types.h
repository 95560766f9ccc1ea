#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/core/rarity.h"
#include "game/run/troops/gear_set.h"

namespace qs {

/// The slots.
enum class GearType { Helmet, Armor, Ring, Gloves, Boots, Weapon };
BOOST_DESCRIBE_ENUM(GearType, Helmet, Armor, Ring, Gloves, Boots, Weapon)

/// Range and the three kinds of income are shown on a piece but add nothing to the run.
enum class GearUpgradeType {
    Damage,
    FireRate,
    Range,
    CriticalChance,
    CriticalDamage,
    MultishotChance,
    MultishotCount,
    TroopCount,
    MoneyIncome,
    DiamondIncome,
    EvolveRate
};
BOOST_DESCRIBE_ENUM(GearUpgradeType, Damage, FireRate, Range, CriticalChance, CriticalDamage, MultishotChance,
                    MultishotCount, TroopCount, MoneyIncome, DiamondIncome, EvolveRate)

/// One stat of a piece: percentage points, or a count for multishots and troops.
struct GearUpgradeAttribute {
    GearUpgradeType UpgradeType{};
    int UpgradeValue = 0;
    std::string valuePrefix;
    std::string valuePostfix;

    /// "+12%" for 12.
    std::string ValueText(int value) const;
};
BOOST_DESCRIBE_STRUCT(GearUpgradeAttribute, (), (UpgradeType, UpgradeValue, valuePrefix, valuePostfix))

struct SetBonusRequirement {
    /// Equipped pieces of the set.
    int requiredCount = 0;
    Sprite icon;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(SetBonusRequirement, (), (requiredCount, icon, description))

/// What wearing several pieces of one set gives. One row of assets/data/gear_set_bonuses.json.
struct SetBonus {
    GearSet gearSet{};
    std::vector<SetBonusRequirement> requirements;
};
BOOST_DESCRIBE_STRUCT(SetBonus, (), (gearSet, requirements))

/// One definition of gear: a row of assets/data/gears.json.
struct GearData {
    /// Also the piece's look in data/gear_looks.json.
    int gearID = 0;
    std::string gearName;
    GearType gearType{};
    GearSet gearSet{};
    Sprite gearIcon;
    /// Grows with the slot's level.
    GearUpgradeAttribute gearBaseAttribute;
    int gearUpgradValuesPerLevel = 0;
    /// Entry i is unlocked above rarity i, so the first from Common on.
    std::vector<GearUpgradeAttribute> gearRarityUpgradeAttributes;
    /// Marked with a flame, and never in a chest.
    bool isSTier = false;

    /// Of its main stat at a slot level.
    int BaseValueAt(int level) const;
};
BOOST_DESCRIBE_STRUCT(GearData, (),
                      (gearID, gearName, gearType, gearSet, gearIcon, gearBaseAttribute, gearUpgradValuesPerLevel,
                       gearRarityUpgradeAttributes, isSTier))

/// The definition with that id in this scene's tables; null for none.
const GearData* FindGearData(int gearID);

/// One owned piece. Two copies with the same id and rarity are two pieces.
struct GearRartiyTypePair {
    Rarity gearRarity{};
    int gearID = 0;
    bool isEquipped = false;
};
BOOST_DESCRIBE_STRUCT(GearRartiyTypePair, (), (gearRarity, gearID, isEquipped))

}  // namespace qs
