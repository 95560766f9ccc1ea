#pragma once

#include <map>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/equipment/gear/gear_types.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {

/// The owned gear and its page.
// TODO(equipment/gear): the collection, its save, its bonuses and the page. Only tests fill the fields.
class GearPanel : public MonoSingleton<GearPanel> {
public:
    std::vector<SetBonus> equippedSetBonuses;
    std::map<GearSet, int> equippedCounts;
    std::map<GearType, GearRartiyTypePair> equippedGears;
    std::map<int, GearData> gearDataById;

    void Init() {}
    void OpenPanel() { LockedPage::Show(*this, "Equipment", "🛡️"); }
    void ClosePanel() { LockedPage::Hide(*this); }
    bool AreAnyActionsAvailable() const { return false; }

    /// Those of which at least one requirement is met.
    std::vector<SetBonus> GetEquippedSetBonuses() const { return equippedSetBonuses; }
    int GetEquippedGearWithTypeCount(GearSet gearSet) const {
        return equippedCounts.contains(gearSet) ? equippedCounts.at(gearSet) : 0;
    }
    const GearRartiyTypePair* GetEquippedGearData(GearType gearType) const {
        return equippedGears.contains(gearType) ? &equippedGears.at(gearType) : nullptr;
    }
    const GearData* GetGearData(const GearRartiyTypePair* gear) const {
        return gear && gearDataById.contains(gear->gearID) ? &gearDataById.at(gear->gearID) : nullptr;
    }
    std::vector<int> GetEquippedGearsIDs() const {
        std::vector<int> ids;
        for (const auto& [type, gear] : equippedGears) ids.push_back(gear.gearID);
        return ids;
    }
    int GetGearLeveOfType(GearType /*gearType*/) const { return 0; }
};

}  // namespace qs
