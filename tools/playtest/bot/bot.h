#pragma once

namespace qs {

class Driver;

/// A player who looks at the scene, and acts only through touches.
namespace bot {

/// Taps to start and steers until the level has ended and its finish screen, or the era map, shows.
void Run(Driver& driver);

/// Taps on, through whatever is in the way, to the next level's pre-run screen.
void Continue(Driver& driver);

/// Follows tutorials and closes popups until a tap would start the level.
void ClearTheWay(Driver& driver);

}  // namespace bot
}  // namespace qs
