#pragma once

#include <utility>

namespace qs {

enum class EquipSlot { First, Second };

/// The roster indexes of the two equipped heroes. A second hero needs a first, and is never the
/// same hero.
struct EquipSlots {
    static constexpr int Empty = -1;

    int first = Empty;
    int second = Empty;

    int In(EquipSlot slot) const { return slot == EquipSlot::First ? first : second; }
    bool Holds(int hero) const { return hero != Empty && (first == hero || second == hero); }

    bool Accepts(EquipSlot slot, int hero) const {
        if (hero == Empty || In(slot) == hero) return false;
        if (slot == EquipSlot::First) return true;
        return first == hero ? second != Empty : first != Empty;
    }

    /// Puts a hero into a slot that accepts it. One that comes from the other slot changes places.
    void Equip(EquipSlot slot, int hero) {
        if (Holds(hero)) return std::swap(first, second);
        (slot == EquipSlot::First ? first : second) = hero;
    }

    bool operator==(const EquipSlots&) const = default;
};

}  // namespace qs
