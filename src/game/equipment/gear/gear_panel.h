#pragma once

#include <string_view>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/equipment/gear/gear_rules.h"

namespace qs {

class GearInspectionPanel;
class GearLookUpPanel;
class GearMergePanel;
class GearPage;

/// The owned gear, its slot levels and its save, and what it gives the run. Every change is saved at once.
class GearPanel : public MonoSingleton<GearPanel> {
public:
    static constexpr std::string_view SaveKey = "GearData";
    static constexpr std::string_view OnboardingSaveKey = "GearMechanicOnboarded";

    void Init();
    /// Once, in the gear's era when its announcements end.
    void OnboardGearMechanic();
    /// The gear tab's page, made when first shown.
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return isPanelOpen; }
    GearPage& Page();
    GearInspectionPanel& InspectionPanel();
    GearLookUpPanel& LookUpPanel();
    GearMergePanel& MergePanel();
    /// The gear tab's badge.
    bool AreAnyActionsAvailable() const;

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
    bool IsAnyGearUpgradable() const;

    /// How every other feature grants gear: a better copy of a worn piece is worn at once.
    GearRartiyTypePair& AddGear(GearRartiyTypePair gear);
    void EquipGear(GearRartiyTypePair& gear);
    void UnequipGear(GearRartiyTypePair& gear);
    /// For testers; nothing in the game calls it.
    void UnequipAllGear();
    void IncrementLevelOfType(GearType type);
    /// The base and two identical copies; tells whether they merged.
    bool MergeItems(GearRartiyTypePair* baseGear, const std::vector<GearRartiyTypePair*>& additiveGears);
    void MergeAllMergableGears();
    /// Of a box: the worn copy of that piece and rarity, else the first.
    GearRartiyTypePair* FindPiece(int gearID, Rarity rarity) { return Collection().FindPiece(gearID, rarity); }

    /// Writes the sums of the worn pieces into the run's holders.
    void GiveBonusesToPlayer() const;
    void SaveGears();
    /// Refreshes the page and the tab's badge.
    void HandleGearBoxes();

private:
    GearCollection& Collection() const;
    void LoadGears() const;
    void HandleOnGearChanged();

    mutable GearCollection gear_;
    mutable bool isLoaded_ = false;
    bool isPanelOpen = false;
    Ref<GearPage> page_;
    Ref<GearInspectionPanel> inspectionPanel_;
    Ref<GearLookUpPanel> lookUpPanel_;
    Ref<GearMergePanel> mergePanel_;
};

}  // namespace qs
