#pragma once

#include <boost/describe.hpp>

namespace qs {

/// What the scene is played as. The numbers are stored under "GameModeIndex".
enum class GameMode { Normal, GiantHunt, BreakThrough, Tower, TimeTravel, Race };
BOOST_DESCRIBE_ENUM(GameMode, Normal, GiantHunt, BreakThrough, Tower, TimeTravel, Race)

/// Where the scene's one level stands.
enum class GameState { StandBy, Playing, Finished };

/// Raids last exactly one scene and leave the eras alone.
constexpr bool IsRaid(GameMode mode) { return mode != GameMode::Normal && mode != GameMode::Race; }

/// Whether this scene plays the race; not while there is no game manager.
bool InRaceMode();

/// The mode that the game manager holds, for the features that need no more of it; there must be one.
GameMode CurrentGameMode();
/// Where the level stands, as the game manager keeps it; it outlives the scene.
GameState CurrentGameState();

/// What a mode plays with, which the game manager answers for its own.
constexpr bool UsesNormalMetaSystems(GameMode mode) { return mode == GameMode::Normal; }
constexpr bool UsesMainChapterProgression(GameMode mode) { return !IsRaid(mode); }
constexpr bool UsesRaceCarryOverMetaSystems(GameMode mode) { return !IsRaid(mode); }

}  // namespace qs
