#pragma once

#include <vector>

#include "game/run/wall/breakable_obstacle_size.h"

namespace qs {

inline constexpr int BlocksPerRow = 10;
/// As many as the size table has different rows.
inline constexpr int MaxWallRows = 20;
inline constexpr int RaidWallRows = 3;
/// From this era on every row holds a scroll block.
inline constexpr int FirstScrollEra = 5;

/// How the player's progress through the era compares with what the era is designed to take.
struct WallPacing {
    int eraIndex = 0;
    /// Negative once the era has taken longer than it should.
    int levelsLeft = 0;
    int prestigesLeft = 0;
    int levelsSincePrestige = 0;
};

/// Hardens the last rows for a player who is early, and softens all of them for one who is late.
float PacingFactor(const WallPacing& pacing, int row, int rowCount);

/// Everything that a row's configured strength is multiplied by.
struct WallHardness {
    WallPacing pacing;
    bool isFirstLevel = false;
    int damageMultiplier = 1;
    float levelEndHardnessMultiplier = 1;
    float previousWorldDPSMultiplier = 1;
    float levelEndAdditionalMultiplier = 1;
    float overallHardnessMultiplier = 1;
};

/// The health of each block of a row.
int BlockHealth(const WallHardness& hardness, int rowHealth, int row, int rowCount);

/// The two special blocks of a row.
struct SpawnIndexes {
    int scroll = -1;
    int gem = -1;
};

/// Fixed by era and row, so that the two stay put from level to level.
SpawnIndexes GetRandomIndexes(int row, int eraIndex);

/// The sizes of every row's blocks, left to right. The wall looks the same in every level.
std::vector<std::vector<BreakableObstacleSize>> ShuffledBlockSizes(int rowCount);

/// From 0, the easiest, to 3.
int DifficultyIndex(int rowHealth, float damagePerSecond);

}  // namespace qs
