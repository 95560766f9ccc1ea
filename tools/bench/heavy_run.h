#pragma once

namespace qs {
class Driver;
}

namespace qs::bench {

/// The leader and three full rings.
inline constexpr int HeavyTroops = 37;
/// The first era in which every feature is open; the race opens last.
inline constexpr int EveryFeatureEra = 20;

/// Launches a save that is well into an era, riding the last mount, wearing the whole God set, with every artifact at
/// its last star and three pets, and leaves it on the pre-run screen.
void LaunchLateGame(Driver& driver, int era);

/// Gives the crowd that many troops, two heroes, the era's best weapon, the top fire rate and every shot effect, a
/// quarter more likely than the gear, pets and artifacts make it.
void ArmCrowd(Driver& driver, int troops);

/// From the pre-run screen of a normal level, joins the race and plays its first level, and stops on the pre-run
/// screen of the second, which has the race's tab bar. Needs the race to be open.
void JoinTheRace(Driver& driver);
/// From the race's pre-run screen back to a normal level's.
void LeaveTheRace(Driver& driver);

/// The bot plays the level. Troops that join on the way are sent off again, so that the crowd keeps its size.
void RunWithCrowd(Driver& driver);

}  // namespace qs::bench
