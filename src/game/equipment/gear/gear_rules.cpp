/*
 * Holds the gear's arithmetic and the collection of owned pieces, with no UI. `GearCollection`
 * keeps the pieces in `pieces_` and one level per gear type in `levels_`, so a level belongs to
 * the slot and outlives a change of piece. A piece is known by its address: lookups hand out
 * pointers into `pieces_`, and the merges take them back. Such a pointer holds through adding and
 * sorting, and ends when its piece is merged away or `Load` replaces the list.
 */
#include "game/equipment/gear/gear_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/math.h"
#include "game/core/config/config_row.h"
#include "game/core/game_config.h"

namespace qs {
namespace {

// Whether a piece is worn does not count, so a worn piece can be grouped with its spare copies.
bool IsIdentical(const GearRartiyTypePair& a, const GearRartiyTypePair& b) {
    return a.gearID == b.gearID && a.gearRarity == b.gearRarity;
}

}  // namespace

std::string GearUpgradeAttribute::ValueText(int value) const {
    return fmt::format("{}{}{}", valuePrefix, value, valuePostfix);
}

const GearData* FindGearData(int gearID) {
    // Null also stands for a negative id and for a time when no config is present.
    const GameConfig* config = CurrentConfig();
    if (gearID < 0 || !config) return nullptr;
    const auto& rows = config->gearDatas.Rows();
    const auto found = std::ranges::find(rows, gearID, &GearData::gearID);
    return found == rows.end() ? nullptr : &*found;
}

// Level 0 gives the plain base value. With a base of 10 and 2 per level, level 5 gives 20. The sum
// is done in double and then saturated, so a huge level cannot overflow the int.
int GearData::BaseValueAt(int level) const {
    return SaturateToInt(gearBaseAttribute.UpgradeValue + static_cast<double>(gearUpgradValuesPerLevel) * level);
}

// The cap counts from zero: rarity level 0 allows slot levels up to 9, rarity level 2 up to 29.
// `DisplayedLevel` adds one, so players see 10 and 30.
int GetRarityLevelCap(Rarity rarity) { return 10 * RarityLevel(rarity) + 9; }

// The price of the next step from this level: 2 at level 0, 8 at level 3. The 2.0 keeps the
// product in double until it is saturated.
int GetUpgradePrice(int level) { return SaturateToInt(2.0 * level + 2); }

// Clamps only what is shown; the slot keeps its level. A slot at 14 with a piece of rarity level 0
// shows 10, and a piece of rarity level 1 shows 15.
int DisplayedLevel(int slotLevel, Rarity rarity) { return std::clamp(slotLevel, 0, GetRarityLevelCap(rarity)) + 1; }

std::string GetAttributeValueString(int level, Rarity rarity, const GearUpgradeAttribute& attribute) {
    // Each rarity level counts as five levels. A value of 2 at level 4 and rarity level 1 gives 2
    // * (4 + 5 + 1) = 20.
    return attribute.ValueText(attribute.UpgradeValue * (level + 5 * RarityLevel(rarity) + 1));
}

GearRunStats RunStatsOf(const GearStatSums& sums) {
    const auto sum = [&](GearUpgradeType type) { return sums.contains(type) ? sums.at(type) : 0; };
    const auto percent = [&](GearUpgradeType type) { return static_cast<float>(sum(type)) / 100; };
    return {
        .gearDamageMultiplier = 1 + percent(GearUpgradeType::Damage),
        .damageMultiplicationFactor = 1 + 0.8f * percent(GearUpgradeType::Damage),
        .gearFireRateBonus = static_cast<float>(sum(GearUpgradeType::FireRate)) / 300,
        .critDamageMultiplier = static_cast<float>(sum(GearUpgradeType::CriticalDamage)) / 300,
        .critChance = std::clamp(percent(GearUpgradeType::CriticalChance), 0.f, 0.2f),
        .multiShotChance = std::clamp(percent(GearUpgradeType::MultishotChance), 0.f, 0.2f),
        .multiShotCount = sum(GearUpgradeType::MultishotCount),
        .gearTroopCount = sum(GearUpgradeType::TroopCount),
    };
}

void GearCollection::Load(const GearSaveData& record) {
    pieces_.assign(record.playerGears.begin(), record.playerGears.end());
    levels_ = record.gearTypeLevels;
}

GearSaveData GearCollection::ToRecord() const { return {{pieces_.begin(), pieces_.end()}, levels_}; }

// Compares addresses and never reads through the pointer, so an equal piece elsewhere does not
// count as owned.
bool GearCollection::Owns(const GearRartiyTypePair* piece) const {
    return std::ranges::any_of(pieces_, [&](const GearRartiyTypePair& owned) { return &owned == piece; });
}

const GearData* GearCollection::GetGearData(const GearRartiyTypePair* piece) const {
    return piece ? GetGearDataById(piece->gearID) : nullptr;
}

const GearData* GearCollection::GetGearDataById(int gearID) const {
    const auto found = std::ranges::find(definitions_, gearID, &GearData::gearID);
    return found == definitions_.end() ? nullptr : &*found;
}

// The new piece may come back already worn, because the check that follows can swap it in for a
// lower rarity of the same id. `equippedBetter` may be null when the caller does not care.
GearRartiyTypePair& GearCollection::AddGear(GearRartiyTypePair piece, bool* equippedBetter) {
    GearRartiyTypePair& added = pieces_.emplace_back(piece);
    const bool equipped = CheckForHigherRarityOfTheSameId();
    if (equippedBetter) *equippedBetter = equipped;
    return added;
}

bool GearCollection::CheckForHigherRarityOfTheSameId() {
    // The worn pieces are collected first, because `EquipGear` changes the worn flags while the
    // second loop runs.
    std::vector<GearRartiyTypePair*> equipped;
    for (GearRartiyTypePair& piece : pieces_) {
        if (piece.isEquipped) equipped.push_back(&piece);
    }
    bool any = false;
    for (const GearRartiyTypePair* worn : equipped) {
        const auto better = std::ranges::find_if(pieces_, [&](const GearRartiyTypePair& piece) {
            return piece.gearID == worn->gearID && piece.gearRarity > worn->gearRarity;
        });
        if (better == pieces_.end()) continue;
        EquipGear(*better);
        any = true;
    }
    return any;
}

// Relies on at most one worn piece per type, so it stops after clearing the first. If the piece is
// already worn, its own flag is cleared and set again below. A piece with no definition has no
// known type and displaces nothing.
void GearCollection::EquipGear(GearRartiyTypePair& piece) {
    if (const GearData* data = GetGearData(&piece)) {
        for (GearRartiyTypePair& other : pieces_) {
            const GearData* otherData = GetGearData(&other);
            if (!other.isEquipped || !otherData || otherData->gearType != data->gearType) continue;
            other.isEquipped = false;
            break;
        }
    }
    piece.isEquipped = true;
}

void GearCollection::UnequipAllGear() {
    for (GearRartiyTypePair& piece : pieces_) piece.isEquipped = false;
}

const GearRartiyTypePair* GearCollection::GetEquippedGear(GearType type) const {
    for (const GearRartiyTypePair& piece : pieces_) {
        const GearData* data = GetGearData(&piece);
        if (piece.isEquipped && data && data->gearType == type) return &piece;
    }
    return nullptr;
}

std::vector<int> GearCollection::GetEquippedGearsIDs() const {
    std::vector<int> ids;
    for (const GearRartiyTypePair& piece : pieces_) {
        if (piece.isEquipped) ids.push_back(piece.gearID);
    }
    return ids;
}

int GearCollection::GetGearLeveOfType(GearType type) {
    const int index = static_cast<int>(type);
    // Levels may be saved for fewer types than now exist; the missing ones are added at 0. The
    // const overload returns 0 for them without growing the list.
    if (Count(levels_) <= index) levels_.resize(index + 1, 0);
    return levels_[index];
}

int GearCollection::GetGearLeveOfType(GearType type) const {
    const int index = static_cast<int>(type);
    return HasIndex(levels_, index) ? levels_[index] : 0;
}

void GearCollection::IncrementLevelOfType(GearType type) {
    // Called for its side effect: it grows `levels_` so that the index below exists.
    GetGearLeveOfType(type);
    int& level = levels_[static_cast<int>(type)];
    level = SaturatingAdd(level, 1);
}

// Only slots with a worn piece count, so a cheap upgrade in an empty slot does not light the
// badge.
bool GearCollection::IsAnyGearUpgradable(int gearStones) const {
    for (int type = 0; type < GearTypeCount; ++type) {
        const auto slot = static_cast<GearType>(type);
        if (GetEquippedGear(slot) && GetUpgradePrice(GetGearLeveOfType(slot)) <= gearStones) return true;
    }
    return false;
}

void GearCollection::SortByRarity() {
    pieces_.sort([](const GearRartiyTypePair& a, const GearRartiyTypePair& b) { return a.gearRarity > b.gearRarity; });
}

// The worn copy wins even over a rarer spare one. Without a worn copy the rarest is taken, and the
// earlier one on a tie.
const GearRartiyTypePair* GearCollection::GetShownCopy(int gearID) const {
    const GearRartiyTypePair* shown = nullptr;
    for (const GearRartiyTypePair& piece : pieces_) {
        if (piece.gearID != gearID) continue;
        if (piece.isEquipped) return &piece;
        if (!shown || piece.gearRarity > shown->gearRarity) shown = &piece;
    }
    return shown;
}

GearRartiyTypePair* GearCollection::FindPiece(int gearID, Rarity rarity) {
    GearRartiyTypePair* first = nullptr;
    for (GearRartiyTypePair& piece : pieces_) {
        if (piece.gearID != gearID || piece.gearRarity != rarity) continue;
        if (piece.isEquipped) return &piece;
        if (!first) first = &piece;
    }
    return first;
}

// The result is a flat run of threes, each from one group, and `MergeAllMergableGears` steps
// through it on that promise. Seven equal copies add three pointers, two add none. The top rarity
// is left out, as it has nothing to become.
std::vector<GearRartiyTypePair*> GearCollection::GetMergableGears() {
    std::vector<std::vector<GearRartiyTypePair*>> groups;
    for (GearRartiyTypePair& piece : pieces_) {
        if (piece.gearRarity >= Rarity::Omnipotent) continue;
        const auto group =
            std::ranges::find_if(groups, [&](const auto& members) { return IsIdentical(*members.front(), piece); });
        if (group == groups.end()) {
            groups.push_back({&piece});
        } else {
            group->push_back(&piece);
        }
    }
    std::vector<GearRartiyTypePair*> mergable;
    for (const auto& members : groups) {
        if (members.size() >= 3) mergable.insert(mergable.end(), members.begin(), members.begin() + 3);
    }
    return mergable;
}

// The cast only reaches the non-const search, which changes nothing; its pointers are dropped at
// once.
bool GearCollection::CheckMergable() const { return !const_cast<GearCollection&>(*this).GetMergableGears().empty(); }

std::vector<GearRartiyTypePair*> GearCollection::GetIdenticalGears(const GearRartiyTypePair& piece) {
    std::vector<GearRartiyTypePair*> identical;
    for (GearRartiyTypePair& other : pieces_) {
        // The piece itself is excluded by address. A temporary, as in `MergeFirstCopies`, matches
        // no address, so every owned copy is returned.
        if (&other != &piece && IsIdentical(other, piece)) identical.push_back(&other);
    }
    return identical;
}

// Raises `base` in place, so pointers to it stay valid, and removes the additives. The caller must
// pass copies of the base that are in the collection, each once, as a pointer is dead after its
// removal. If a worn additive is used up, the base takes over its place.
bool GearCollection::MergeItems(GearRartiyTypePair* base, const std::vector<GearRartiyTypePair*>& additives) {
    if (!base || additives.size() < 2 || base->gearRarity >= Rarity::Omnipotent) return false;
    bool anyEquipped = false;
    for (const GearRartiyTypePair* additive : additives) {
        if (additive == base) continue;
        // Must be read before the removal, which destroys the piece.
        anyEquipped |= additive->isEquipped;
        pieces_.remove_if([&](const GearRartiyTypePair& piece) { return &piece == additive; });
    }
    if (anyEquipped) base->isEquipped = true;
    base->gearRarity = NextRarity(base->gearRarity);
    return true;
}

bool GearCollection::MergeFirstCopies(int gearID, Rarity rarity) {
    const std::vector<GearRartiyTypePair*> copies = GetIdenticalGears({rarity, gearID});
    return copies.size() >= 3 && MergeItems(copies[0], {copies[1], copies[2]});
}

// Makes a single pass over groups found beforehand, one merge for each. Six equal copies leave
// three of them and one piece of the next rarity; neither those three nor the new piece is merged
// again in this call.
std::vector<std::pair<const GearData*, Rarity>> GearCollection::MergeAllMergableGears() {
    const std::vector<GearRartiyTypePair*> mergable = GetMergableGears();
    std::vector<std::pair<const GearData*, Rarity>> made;
    for (std::size_t i = 0; i + 3 <= mergable.size(); i += 3) {
        // A copy and not a reference, because the piece is removed before its id and rarity are
        // used. The worn flags are gathered before the removal for the same reason.
        const GearRartiyTypePair first = *mergable[i];
        const bool equipped =
            std::any_of(mergable.begin() + static_cast<long>(i), mergable.begin() + static_cast<long>(i) + 3,
                        [](const GearRartiyTypePair* piece) { return piece->isEquipped; });
        for (std::size_t j = i; j < i + 3; ++j) {
            pieces_.remove_if([&](const GearRartiyTypePair& piece) { return &piece == mergable[j]; });
        }
        const GearRartiyTypePair& merged = pieces_.emplace_back(NextRarity(first.gearRarity), first.gearID, equipped);
        made.emplace_back(GetGearData(&merged), merged.gearRarity);
    }
    return made;
}

int GearCollection::GetEquippedGearWithTypeCount(GearSet gearSet) const {
    return static_cast<int>(std::ranges::count_if(pieces_, [&](const GearRartiyTypePair& piece) {
        const GearData* data = GetGearData(&piece);
        return piece.isEquipped && data && data->gearSet == gearSet;
    }));
}

std::vector<SetBonus> GearCollection::GetEquippedSetBonuses(const std::vector<SetBonus>& setBonuses) const {
    std::vector<SetBonus> met;
    for (const SetBonus& bonus : setBonuses) {
        // A set is listed once: after one of its bonuses is met, later entries for it are skipped.
        // One met requirement is enough, so three worn pieces satisfy a requirement of two.
        if (std::ranges::any_of(met, [&](const SetBonus& taken) { return taken.gearSet == bonus.gearSet; })) continue;
        const int count = GetEquippedGearWithTypeCount(bonus.gearSet);
        if (std::ranges::any_of(bonus.requirements, [&](const SetBonusRequirement& requirement) {
                return count >= requirement.requiredCount;
            }))
            met.push_back(bonus);
    }
    return met;
}

// Adds up worn pieces with a known definition. The base attribute grows with the slot's level,
// while the rarity attributes are fixed values. `sums[type]` starts a new type at 0.
GearStatSums GearCollection::EquippedStatSums() const {
    GearStatSums sums;
    const auto add = [&](GearUpgradeType type, int value) { sums[type] = SaturatingAdd(sums[type], value); };
    for (const GearRartiyTypePair& piece : pieces_) {
        const GearData* data = GetGearData(&piece);
        if (!piece.isEquipped || !data) continue;
        add(data->gearBaseAttribute.UpgradeType, data->BaseValueAt(GetGearLeveOfType(data->gearType)));
        // A rarity level of 2 unlocks the first two attributes and level 0 none; the minimum
        // covers a piece whose list is shorter than its rarity.
        const int unlocked = std::min(RarityLevel(piece.gearRarity), Count(data->gearRarityUpgradeAttributes));
        for (int i = 0; i < unlocked; ++i) {
            const GearUpgradeAttribute& attribute = data->gearRarityUpgradeAttributes[i];
            add(attribute.UpgradeType, attribute.UpgradeValue);
        }
    }
    return sums;
}

const SetBonus* FindSetBonus(const std::vector<SetBonus>& setBonuses, GearSet gearSet) {
    const auto found = std::ranges::find(setBonuses, gearSet, &SetBonus::gearSet);
    return found == setBonuses.end() ? nullptr : &*found;
}

}  // namespace qs
