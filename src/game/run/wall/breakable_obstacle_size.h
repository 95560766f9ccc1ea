#pragma once

namespace qs {

/// Chooses a block's model among the era's five.
enum class BreakableObstacleSize { Small, Medium, Large, Huge, Giant };

inline constexpr int BreakableObstacleSizeCount = 5;

}  // namespace qs
