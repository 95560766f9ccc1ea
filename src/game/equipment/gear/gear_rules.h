#pragma once

#include <boost/describe.hpp>

#include <list>
#include <map>
#include <utility>
#include <vector>

#include "game/equipment/gear/gear_types.h"

namespace qs {

inline constexpr int GearTypeCount = 6;

/// The stored record "GearData".
struct GearSaveData {
    std::vector<GearRartiyTypePair> playerGears;
    /// By `GearType`: the level belongs to the slot, not to a piece.
    std::vector<int> gearTypeLevels = std::vector<int>(GearTypeCount, 0);
};
BOOST_DESCRIBE_STRUCT(GearSaveData, (), (playerGears, gearTypeLevels))

/// The highest stored level that a piece of this rarity can be raised to.
int GetRarityLevelCap(Rarity rarity);
/// In gear stones, of the level after `level`.
int GetUpgradePrice(int level);
/// What a piece shows of its slot's level: clamped to its cap and counted from 1.
int DisplayedLevel(int slotLevel, Rarity rarity);
/// The main stat that the merge screen previews.
std::string GetAttributeValueString(int level, Rarity rarity, const GearUpgradeAttribute& attribute);

/// What the equipped gear writes into the run.
struct GearRunStats {
    float gearDamageMultiplier = 1;
    /// Of the health of the level's targets and the evolve bar's thresholds.
    float damageMultiplicationFactor = 1;
    float gearFireRateBonus = 0;
    float critDamageMultiplier = 0;
    float critChance = 0;
    float multiShotChance = 0;
    int multiShotCount = 0;
    int gearTroopCount = 0;

    bool operator==(const GearRunStats&) const = default;
};

using GearStatSums = std::map<GearUpgradeType, int>;
GearRunStats RunStatsOf(const GearStatSums& sums);

/// The owned pieces and the slot levels. A piece keeps its address until a merge takes it away, however the list is
/// sorted, so panels and the grant's checks may hold it.
class GearCollection {
public:
    GearCollection() = default;
    explicit GearCollection(std::vector<GearData> definitions) : definitions_(std::move(definitions)) {}

    void Load(const GearSaveData& record);
    GearSaveData ToRecord() const;

    const std::vector<GearData>& Definitions() const { return definitions_; }
    const std::list<GearRartiyTypePair>& Pieces() const { return pieces_; }
    bool Owns(const GearRartiyTypePair* piece) const;

    /// None for no piece, or for an id that no definition has.
    const GearData* GetGearData(const GearRartiyTypePair* piece) const;
    const GearData* GetGearDataById(int gearID) const;

    /// Appends it, and equips it at once if it is a better copy of an equipped piece. Tells whether that happened.
    GearRartiyTypePair& AddGear(GearRartiyTypePair piece, bool* equippedBetter = nullptr);
    /// Equips every better copy of an equipped piece; tells whether any was.
    bool CheckForHigherRarityOfTheSameId();

    /// Takes the slot from the piece that held it.
    void EquipGear(GearRartiyTypePair& piece);
    void UnequipGear(GearRartiyTypePair& piece) { piece.isEquipped = false; }
    void UnequipAllGear();
    const GearRartiyTypePair* GetEquippedGear(GearType type) const;
    std::vector<int> GetEquippedGearsIDs() const;

    int GetGearLeveOfType(GearType type);
    int GetGearLeveOfType(GearType type) const;
    void IncrementLevelOfType(GearType type);
    /// Whether the slot of an equipped piece can be raised with so many stones. The cap is not asked.
    bool IsAnyGearUpgradable(int gearStones) const;

    /// Highest rarity first; the order of equals is kept.
    void SortByRarity();
    /// Of a set row's piece: the equipped copy, else the rarest.
    const GearRartiyTypePair* GetShownCopy(int gearID) const;
    /// Of a box: the equipped copy of that id and rarity, else the first.
    GearRartiyTypePair* FindPiece(int gearID, Rarity rarity);

    /// The first three of every group of identical pieces that can merge, in the order of the groups' first pieces.
    std::vector<GearRartiyTypePair*> GetMergableGears();
    bool CheckMergable() const;
    /// The other pieces with its id and rarity.
    std::vector<GearRartiyTypePair*> GetIdenticalGears(const GearRartiyTypePair& piece);
    /// Raises the base one rarity and takes two identical copies away; the base is equipped if one of them was.
    /// Nothing for a missing base, fewer than two copies, or a base at the last rarity.
    bool MergeItems(GearRartiyTypePair* base, const std::vector<GearRartiyTypePair*>& additives);
    /// The first three owned pieces with that id and rarity, in the list's order, whichever copies the player picked.
    bool MergeFirstCopies(int gearID, Rarity rarity);
    /// One merge for each group, into new pieces; lists them for the rewards.
    std::vector<std::pair<const GearData*, Rarity>> MergeAllMergableGears();

    int GetEquippedGearWithTypeCount(GearSet gearSet) const;
    /// Those of which any requirement is met, in their order; only the first acts.
    std::vector<SetBonus> GetEquippedSetBonuses(const std::vector<SetBonus>& setBonuses) const;

    /// Per stat, over the equipped pieces, with the slot's level unclamped.
    GearStatSums EquippedStatSums() const;

private:
    std::vector<GearData> definitions_;
    std::list<GearRartiyTypePair> pieces_;
    std::vector<int> levels_ = std::vector<int>(GearTypeCount, 0);
};

/// The first with that set.
const SetBonus* FindSetBonus(const std::vector<SetBonus>& setBonuses, GearSet gearSet);

}  // namespace qs
