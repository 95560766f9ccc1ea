#pragma once

/// What each thing that the player owns adds to battle power.
namespace qs::battle_power {

int OfGear(int slotLevel, int rarity, bool isSTier);
int OfPet(int level, int rarity);
int OfHero(int level);
/// The share of the mounts' common stats row.
int OfMountStats(int statsIndex);
int OfMount(int level, int rarity, bool isMounted);
int OfArtifacts(float totalStarLevelEffect);

}  // namespace qs::battle_power
