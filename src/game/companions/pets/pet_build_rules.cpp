/*
 * Holds the rules of the build apart from currency, assets and storage; tables and random draws
 * are passed in, so the same draws give the same result. Candy spent adds to slicedAreaValue, and
 * each threshold it fills raises the level, which can open slots. Opened slots stay empty until
 * RollUnselected gives every open slot without a lock a rarity and a bonus. The number of locks
 * picks the price of the next build, and only locked bonuses count in SelectedTotals.
 */
#include "game/companions/pets/pet_build_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace qs {

int PetBuildData::CountOf(Rarity rarity) const {
    int count = 0;
    for (const PetBuildContentGroup& group : petBuildContentGroups) {
        if (group.rarity == rarity) count += Count(group.petBuildContents);
    }
    return count;
}

// Treats all groups of the rarity as one list. With groups of 3 and 2, a draw of 0.7 gives 3.5, so
// pick 3; the first group takes off 3 and the second yields its first entry. A draw of 1 is
// clamped to the last entry.
const PetBuildContent* PetBuildData::ContentOf(Rarity rarity, float draw) const {
    const int count = CountOf(rarity);
    if (count == 0) return nullptr;
    int pick = std::clamp(static_cast<int>(draw * static_cast<float>(count)), 0, count - 1);
    for (const PetBuildContentGroup& group : petBuildContentGroups) {
        if (group.rarity != rarity) continue;
        if (pick < Count(group.petBuildContents)) return &group.petBuildContents[pick];
        pick -= Count(group.petBuildContents);
    }
    return nullptr;
}

bool PetBuild::Load(const PetBuildSave& save) {
    slicedAreaValue = save.area;
    currentLevel = std::max(save.lvl, 1);
    // The number of slots stays as it is: surplus entries of the record are ignored, and slots
    // that it lacks are closed.
    for (int i = 0; i < Count(slots); ++i) {
        SlotState& slot = slots[i];
        if (i >= Count(save.slots)) {
            slot = {};
            continue;
        }
        const PetBuildSlotSave& stored = save.slots[i];
        // Assigning the whole slot also clears its old bonus, so an entry without one leaves the
        // slot empty.
        slot = {.isOpen = stored.o, .isSelected = stored.sel, .rolledRarity = static_cast<Rarity>(stored.r)};
        if (stored.has) slot.content = PetBuildContent{static_cast<PetBuildType>(stored.t), stored.v, stored.s};
    }
    return true;
}

PetBuildSave PetBuild::Save() const {
    PetBuildSave save{.lvl = currentLevel, .area = slicedAreaValue};
    for (const SlotState& slot : slots) {
        PetBuildSlotSave stored{.o = slot.isOpen, .sel = slot.isSelected, .r = RarityLevel(slot.rolledRarity)};
        if (slot.content) {
            stored.t = static_cast<int>(slot.content->petBuildType);
            stored.v = slot.content->value;
            stored.s = slot.content->contentStr;
            // Tells a slot without a bonus from one whose type and value happen to be 0.
            stored.has = true;
        }
        save.slots.push_back(stored);
    }
    return save;
}

PetBuildStatStatusType PetBuild::Status(int slot) const {
    if (!HasIndex(slots, slot)) return PetBuildStatStatusType::None;
    const SlotState& state = slots[slot];
    // Locked means that the build level has not opened the slot; one whose bonus the player has
    // locked is Selected.
    if (!state.isOpen) return PetBuildStatStatusType::Locked;
    if (state.isSelected) return PetBuildStatStatusType::Selected;
    return state.content ? PetBuildStatStatusType::Unlocked : PetBuildStatStatusType::Empty;
}

int PetBuild::OpenCount() const { return static_cast<int>(std::ranges::count(slots, true, &SlotState::isOpen)); }

int PetBuild::SelectedCount() const {
    return static_cast<int>(
        std::ranges::count_if(slots, [](const SlotState& slot) { return slot.isOpen && slot.isSelected; }));
}

void PetBuild::EnforceSelectionCap() {
    // Goes from the last slot back, so the earlier slots keep their locks: were the limit 2, locks
    // on slots 0, 1 and 2 would lose the one on 2.
    for (int i = Count(slots) - 1; i >= 0 && SelectedCount() > MaxSelectable(); --i) slots[i].isSelected = false;
}

bool PetBuild::Select(int slot) {
    if (!HasIndex(slots, slot) || !slots[slot].isOpen || !slots[slot].content) return false;
    // Checked before the lock is set, so a new lock cannot take the count past the limit.
    if (SelectedCount() >= MaxSelectable()) return false;
    slots[slot].isSelected = true;
    return true;
}

void PetBuild::Unselect(int slot) {
    if (HasIndex(slots, slot)) slots[slot].isSelected = false;
}

PetBuildLockChange PetBuild::ToggleLock(int slot) {
    switch (Status(slot)) {
        case PetBuildStatStatusType::Unlocked:
            return Select(slot) ? PetBuildLockChange::Changed : PetBuildLockChange::Refused;
        case PetBuildStatStatusType::Selected: Unselect(slot); return PetBuildLockChange::Changed;
        default: return PetBuildLockChange::Ignored;
    }
}

// Weighs the entries by their percents, which need not add up to 100, since the draw is scaled by
// their total. With 50, 30 and 20 a draw of 0.6 aims at 60: the first sum, 50, is too small, the
// second, 80, reaches it, so the second entry wins.
Rarity RollRarityByLevel(const PetLevelRarityData& table, int level, float draw) {
    const PetLevelRarityListStruct* row = table.Row(PetBuild::RowOf(level));
    if (!row || row->petLevelRarities.empty()) return Rarity::Base;
    const auto& entries = row->petLevelRarities;
    double total = 0;
    for (const PetLevelRarity& entry : entries) {
        if (entry.percent > 0) total += entry.percent;
    }
    if (total <= 0) return entries.front().rarity;
    double sum = 0;
    for (const PetLevelRarity& entry : entries) {
        // Without this, a draw of 0 would pick a leading entry of 0 percent.
        if (entry.percent <= 0) continue;
        sum += entry.percent;
        if (total * draw <= sum) return entry.rarity;
    }
    // A draw of at most 1 has returned by now, as the last sum equals the total.
    return entries.back().rarity;
}

void PetBuild::RollUnselected(const PetLevelRarityData& table, const PetBuildData& catalogue, Draw draw) {
    for (SlotState& slot : slots) {
        if (!slot.isOpen || slot.isSelected) continue;
        // Each slot uses two draws, first for the rarity and then for the bonus; a fixed sequence
        // of draws depends on this order.
        slot.rolledRarity = RollRarityByLevel(table, currentLevel, draw());
        const PetBuildContent* content = catalogue.ContentOf(slot.rolledRarity, draw());
        // When the catalogue has nothing of that rarity the slot becomes empty; the former bonus
        // is not kept.
        slot.content = content ? std::optional(*content) : std::nullopt;
    }
}

void PetBuild::ConfigureSlotsForLevel(const PetOthersData& others, int level, bool roll,
                                      const PetLevelRarityData& table, const PetBuildData& catalogue, Draw draw) {
    currentLevel = std::max(level, 1);
    for (int i = 0; i < Count(slots); ++i) {
        SlotState& slot = slots[i];
        const int threshold = HasIndex(others.slotsLevelThresholds, i) ? others.slotsLevelThresholds[i] : 0;
        // A slot below its threshold loses its bonus and its lock as well. With a threshold of 3
        // it is closed at level 2 and opens at level 3; without one it is always open.
        if (currentLevel < threshold) {
            slot = {};
            continue;
        }
        // Slots already open keep their bonus and lock; only a newly opened one starts empty.
        if (!slot.isOpen) slot = {.isOpen = true};
    }
    if (roll) RollUnselected(table, catalogue, draw);
    EnforceSelectionCap();
}

float PetBuild::Price(const PetOthersData& others) const {
    if (slots.empty() || others.buildCandyPerSelectedSlot.empty()) return 0;
    // The number of locks is the index, so two locked slots read entry 2 of the list.
    return ClampedAt(others.buildCandyPerSelectedSlot, SelectedCount());
}

int PetBuild::WholePrice(const PetOthersData& others) const { return RoundToInt(Price(others)); }

float PetBuild::LevelThreshold(const PetOthersData& others) const {
    if (others.sliderThresholdsPerLevel.empty()) return 1;
    // At least 1, so that the share of the bar can be divided by it and each level gained uses up
    // some progress.
    return std::max(ClampedAt(others.sliderThresholdsPerLevel, currentLevel), 1.f);
}

bool PetBuild::IsMaxLevel(const PetOthersData& others) const {
    // The list is indexed by the level itself: with 5 entries level 4 is the last. An empty list
    // makes every level the last.
    return currentLevel >= Count(others.sliderThresholdsPerLevel) - 1;
}

bool PetBuild::AddProgress(const PetOthersData& others, int candy, const PetLevelRarityData& table,
                           const PetBuildData& catalogue, Draw draw) {
    slicedAreaValue = SaturatingAdd(slicedAreaValue, candy);
    if (others.sliderThresholdsPerLevel.empty()) return false;
    bool gained = false;
    // One payment can gain several levels. With thresholds of 100 at level 1 and 150 at level 2,
    // 270 leaves 170, then 20 at level 3. After 50 levels in one call the rest waits in
    // slicedAreaValue for the next.
    for (int pass = 0; pass < 50; ++pass) {
        const float threshold = LevelThreshold(others);
        if (IsMaxLevel(others)) {
            // At the last level the progress stops at the threshold, and candy beyond it is not
            // counted.
            slicedAreaValue = std::min(slicedAreaValue, RoundToInt(threshold));
            break;
        }
        if (threshold > static_cast<float>(slicedAreaValue)) break;
        slicedAreaValue -= RoundToInt(threshold);
        // No roll here, so a slot opened by the new level is empty until the caller rolls.
        ConfigureSlotsForLevel(others, currentLevel + 1, false, table, catalogue, draw);
        gained = true;
    }
    if (gained) EnforceSelectionCap();
    return gained;
}

PetBuildTotals SelectedTotals(const PetBuild& build) {
    PetBuildTotals totals{};
    for (int i = 0; i < Count(build.slots); ++i) {
        const auto& slot = build.slots[i];
        if (build.Status(i) != PetBuildStatStatusType::Selected || !slot.content) continue;
        const int type = static_cast<int>(slot.content->petBuildType);
        // The type may come from a stored number, so one outside the array adds nothing. Bonuses
        // of one type add up: 5 and 3 give 8.
        if (type >= 0 && type < PetBuildTypeCount) totals[type] += slot.content->value;
    }
    return totals;
}

}  // namespace qs
