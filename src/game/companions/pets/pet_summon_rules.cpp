/*
 * Works out what a pet summon costs, which pet it draws and how summons raise the summon level. A
 * draw runs in steps: BuildRarityBuckets groups places in the pet list by rarity, Row gives the
 * weights of a level, PickWeightedRarity turns a number into a rarity, and RandomPetOfRarity turns
 * that into a place. State lives with the caller, in SummonProgress and the save. Add takes the
 * stored fraction as it finds it, so loaded progress has to pass Clamp first.
 */
#include "game/companions/pets/pet_summon_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace qs {
namespace {

// Gives 0 for an empty table, so Clamp keeps a valid range and level 0 counts as the top.
int LastIndex(const std::vector<float>& thresholds) { return std::max(Count(thresholds) - 1, 0); }

bool HasPets(const RarityBuckets& buckets, Rarity rarity) {
    return std::ranges::any_of(
        buckets, [rarity](const auto& bucket) { return bucket.first == rarity && !bucket.second.empty(); });
}

/// The rarity itself when it has pets, else the first that has.
Rarity OrFirstWithPets(const RarityBuckets& buckets, Rarity rarity) {
    if (HasPets(buckets, rarity)) return rarity;
    for (const auto& [other, pets] : buckets) {
        if (!pets.empty()) return other;
    }
    // With no pets at all the rarity comes back unchanged, and RandomPetOfRarity then answers -1.
    return rarity;
}

}  // namespace

const PetLevelRarityListStruct* PetLevelRarityData::Row(int levelIndex) const {
    if (petLevelRarityListStructs.empty()) return nullptr;
    return &ClampedAt(petLevelRarityListStructs, levelIndex);
}

SummonPrice SummonPriceFor(int repeat, int eggs) {
    if (eggs >= repeat) return {CurrencyType::PetEgg, repeat, "spend_petEgg_roll_button"};
    return {CurrencyType::Gems, repeat >= 10 ? 900 : 100 * repeat, "spend_gems_roll_button"};
}

float SummonProgress::CurrentThreshold(const std::vector<float>& thresholds) const {
    if (thresholds.empty()) return 1;
    const float size = ClampedAt(thresholds, currentLevel);
    // Add divides by this, so a zero or negative size must not get through.
    return size > 0 ? size : 1;
}

bool SummonProgress::IsMaxLevel(const std::vector<float>& thresholds) const {
    return currentLevel >= LastIndex(thresholds);
}

void SummonProgress::Clamp(const std::vector<float>& thresholds) {
    currentLevel = std::clamp(currentLevel, 0, LastIndex(thresholds));
    // std::clamp would pass a NaN through, hence the finite test first.
    summonProgress01 = std::isfinite(summonProgress01) ? std::clamp(summonProgress01, 0.f, 1.f) : 0;
}

void SummonProgress::Add(const std::vector<float>& thresholds, int amount) {
    if (amount < 1) return;
    float threshold = CurrentThreshold(thresholds);
    // The stored fraction times the bar is a whole count of summons; taken as it is, it would drift.
    float progress = std::round(threshold * summonProgress01) + static_cast<float>(amount);
    // With bars of 10 and 20, a fraction of 0.7 plus 5 summons makes 12: one level up, 2 carried
    // over, fraction 0.1. Should the pass limit end the loop, the last clamp holds the fraction at
    // 1.
    for (int pass = 0; pass < 256 && progress >= threshold; ++pass) {
        if (IsMaxLevel(thresholds)) {
            progress = std::fmod(progress, threshold);
            break;
        }
        ++currentLevel;
        progress -= threshold;
        threshold = CurrentThreshold(thresholds);
    }
    summonProgress = progress;
    summonProgress01 = std::clamp(progress / threshold, 0.f, 1.f);
}

bool OpenSummonSlot(int summonLevel, PetSaveSettings& save) {
    // An open slot no longer holds SummonLockedSlot, so a second call cannot empty a slot with a
    // pet in it.
    if (summonLevel != SummonSlotLevelIndex || save.SlotPet(SummonSlot) != SummonLockedSlot) return false;
    save.petCardSlotSaves[SummonSlot].petId = EmptySlot;
    return true;
}

RarityBuckets BuildRarityBuckets(const std::vector<PetData>& pets) {
    RarityBuckets buckets;
    for (int place = 0; place < Count(pets); ++place) {
        const Rarity rarity = pets[place].rarity;
        auto bucket = std::ranges::find(buckets, rarity, &RarityBuckets::value_type::first);
        if (bucket == buckets.end()) bucket = buckets.insert(buckets.end(), {rarity, {}});
        bucket->second.push_back(place);
    }
    return buckets;
}

Rarity PickAnyAvailableRarity(const RarityBuckets& buckets) {
    for (const auto& [rarity, pets] : buckets) {
        if (!pets.empty()) return rarity;
    }
    return Rarity::Base;
}

Rarity PickWeightedRarity(const PetLevelRarityListStruct* row, const RarityBuckets& buckets, float draw) {
    if (!row || row->petLevelRarities.empty()) return PickAnyAvailableRarity(buckets);
    const auto& entries = row->petLevelRarities;
    float total = 0;
    for (const PetLevelRarity& entry : entries) {
        if (entry.percent > 0) total += entry.percent;
    }
    if (total > 0) {
        // Weights 50, 30 and 20 with a draw of 0.75 give r = 75, which passes 50 and stops at 80,
        // the second entry.
        const float r = draw * total;
        float sum = 0;
        for (const PetLevelRarity& entry : entries) {
            if (entry.percent <= 0) continue;
            sum += entry.percent;
            if (r <= sum) return OrFirstWithPets(buckets, entry.rarity);
        }
        const Rarity last = entries.back().rarity;
        return HasPets(buckets, last) ? last : PickAnyAvailableRarity(buckets);
    }
    // Without a positive weight the entries count alike; the limit of eight tries ends the search
    // when none of them has pets.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Rarity tried = Random::Pick(entries).rarity;
        if (HasPets(buckets, tried)) return tried;
    }
    return PickAnyAvailableRarity(buckets);
}

int RandomPetOfRarity(const RarityBuckets& buckets, Rarity rarity) {
    const auto bucket = std::ranges::find(buckets, rarity, &RarityBuckets::value_type::first);
    if (bucket == buckets.end() || bucket->second.empty()) return -1;
    return Random::Pick(bucket->second);
}

}  // namespace qs
