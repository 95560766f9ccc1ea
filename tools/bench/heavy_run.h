#pragma once

namespace qs {
class Driver;
}

namespace qs::bench {

/// The leader and three full rings.
inline constexpr int HeavyTroops = 37;

/// Launches a save that is well into an era, and leaves it on the pre-run screen.
void LaunchLateGame(Driver& driver, int era);

/// Gives the crowd that many troops, two heroes, the era's best weapon, the top fire rate and every shot effect.
void ArmCrowd(Driver& driver, int troops);

/// The bot plays the level. Troops that join on the way are sent off again, so that the crowd keeps its size.
void RunWithCrowd(Driver& driver);

}  // namespace qs::bench
