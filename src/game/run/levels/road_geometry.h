#pragma once

/// Where things stand on the road, which runs along +Z from the crowd's start at the origin.
namespace qs::road {

inline constexpr float Width = 12;

/// The origin of the wall's first row.
inline constexpr float WallZ = 270;
/// How much nearer the wall stands in the raids that are played against it.
inline constexpr float RaidWallShift = 160;
inline constexpr float RowSpacing = 15;
/// From a row's origin to the middle of its blocks.
inline constexpr float BlocksAhead = 7.5f;
/// From the finish line to the wall's origin: the first blocks are just within a mount's blast of the line.
inline constexpr float FinishLineBeforeWall = 12;
inline constexpr float FinishLineZ = WallZ - FinishLineBeforeWall;

/// The stretch behind a skill area that the crowd crosses without shooting.
inline constexpr float SkillAreaClearance = 27;

}  // namespace qs::road
