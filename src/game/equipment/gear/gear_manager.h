#pragma once

#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "game/core/mono_singleton.h"
#include "game/equipment/gear/gear_rules.h"

namespace qs {

/// The owned gear, its slot levels and their save, and what they give the run. Every change is saved at once, and
/// the panels ask and tell it; whatever grants gear calls `AddGear`.
class GearManager : public MonoSingleton<GearManager> {
public:
    static constexpr std::string_view SaveKey = "GearData";

    void Init();

    /// The stored record, read the first time that anything asks.
    const GearCollection& Gear() const;
    const GearData* GetGearData(const GearRartiyTypePair* piece) const { return Gear().GetGearData(piece); }
    int GetGearLeveOfType(GearType type) const { return Gear().GetGearLeveOfType(type); }
    /// None outside the modes that carry gear.
    const GearRartiyTypePair* GetEquippedGearData(GearType type) const;
    std::vector<int> GetEquippedGearsIDs() const;
    /// Those met, in the order of the table; empty outside the modes that carry gear. Only the first acts.
    std::vector<SetBonus> GetEquippedSetBonuses() const;
    int GetEquippedGearWithTypeCount(GearSet gearSet) const { return Gear().GetEquippedGearWithTypeCount(gearSet); }
    bool CheckMergable() const { return Gear().CheckMergable(); }
    std::vector<GearRartiyTypePair*> GetMergableGears() { return Collection().GetMergableGears(); }
    /// The owned pieces with its id and rarity, but itself, in the list's order.
    std::vector<GearRartiyTypePair*> GetIdenticalGears(const GearRartiyTypePair& piece) {
        return Collection().GetIdenticalGears(piece);
    }
    /// Of a box: the worn copy of that piece and rarity, else the first.
    GearRartiyTypePair* FindPiece(int gearID, Rarity rarity) { return Collection().FindPiece(gearID, rarity); }
    bool IsAnyGearUpgradable() const;
    /// Highest rarity first, as the open page lists them; the next save keeps that order.
    void SortByRarity() { Collection().SortByRarity(); }

    /// How every feature grants gear: a better copy of a worn piece is worn at once.
    GearRartiyTypePair& AddGear(GearRartiyTypePair gear);
    void EquipGear(GearRartiyTypePair& gear);
    void UnequipGear(GearRartiyTypePair& gear);
    /// For testers; nothing in the game calls it.
    void UnequipAllGear();
    /// Raises the slot one level without paying.
    void IncrementLevelOfType(GearType type);
    /// Raises the slot one level and pays its price in gear stones; nothing when they fall short.
    bool LevelUp(GearType type);
    /// The first three owned copies of that piece and rarity; tells whether they merged.
    bool MergeCopiesOf(int gearID, Rarity rarity);
    /// One merge of each group, and the rewards screen shows what they made.
    void MergeAllMergableGears();

    /// After every change, once it is saved.
    Event<> OnChanged;

private:
    /// Writes the sums of the worn pieces into the run's holders.
    void GiveBonusesToPlayer() const;
    void SaveGears();
    GearCollection& Collection() const;
    void LoadGears() const;

    mutable GearCollection gear_;
    mutable bool isLoaded_ = false;
};

}  // namespace qs
