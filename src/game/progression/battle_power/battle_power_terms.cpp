/*
 * Holds the battle power formulas, in which rarity multiplies what a level gives.
 */
#include "game/progression/battle_power/battle_power_terms.h"

#include "engine/base/math.h"

namespace qs::battle_power {
namespace {

// Rarity 0 gives 1, and rarity 2 with growth 1.5 gives 3 * 2.25 = 6.75.
float RarityFactor(float rarity, float growth) { return (rarity + 1) * std::pow(growth, rarity); }

float CompanionTerm(float level, float rarity) { return (15 * level + 20) * RarityFactor(rarity, 1.6f); }

}  // namespace

int OfGear(int slotLevel, int rarity, bool isSTier) {
    constexpr int STierRarityBonus = 2;
    // An S tier item counts as two rarities higher: at slot level 2 and rarity 0 it gives 20 *
    // 6.75 = 135.
    return RoundToInt((5.f * slotLevel + 10) * RarityFactor(rarity + (isSTier ? STierRarityBonus : 0), 1.5f));
}

int OfPet(int level, int rarity) { return RoundToInt(CompanionTerm(level, rarity)); }

// Level 1 gives 1.1 * 10 + 10 = 21.
int OfHero(int level) { return RoundToInt(std::pow(1.1f, static_cast<float>(level)) * ((level + 1.f) * 5) + 10); }

int OfMountStats(int statsIndex) {
    return SaturateToInt(std::pow(1.02f, static_cast<float>(statsIndex)) * (20.f * statsIndex + 100));
}

int OfMount(int level, int rarity, bool isMounted) {
    // A level below zero counts as level 0, which at rarity 0 gives 20, or 40 when mounted.
    return RoundToInt(CompanionTerm(std::max(level, 0), rarity) * (isMounted ? 2 : 1));
}

int OfArtifacts(float totalStarLevelEffect) { return RoundToInt(140 * totalStarLevelEffect); }

}  // namespace qs::battle_power
