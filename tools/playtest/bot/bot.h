#pragma once

#include <functional>
#include <string_view>

namespace qs {

class Driver;
class Node;

/// A player who looks at the scene, and acts only through touches.
namespace bot {

/// Its reaction time.
inline constexpr double LookSeconds = 0.1;

/// How it steers in a run.
enum class Steering {
    /// Looks all the time, and runs to what pays most.
    Keen,
    /// Like a new player: drags now and then, late, and as often as not towards the wrong gate.
    Clumsy,
};

/// Taps to start and steers until the level has ended and its finish screen, or the era map, shows.
/// `watch` is called at every look while the level is being played.
void Run(Driver& driver, const std::function<void()>& watch = {}, Steering steering = Steering::Keen);

/// Taps on, through whatever is in the way, to the next level's pre-run screen.
void Continue(Driver& driver);

/// Follows tutorials and closes popups, but takes a prize that one pays out, until a tap would start the level.
void ClearTheWay(Driver& driver);

/// The rewards popup goes with a tap.
void DismissRewards(Driver& driver);

/// Whether a tap would start the level now.
bool IsReadyToStart();

/// From wherever the game is to a pre-run screen, finishing the level if one is being played.
void GoHome(Driver& driver);

/// From wherever the game is through one whole level, to the pre-run screen of the next.
void PlayALevel(Driver& driver);

bool IsOutOfEnergy();
/// Puts the game away until its energy is full.
void Rest(Driver& driver);

/// Whether what that names has not been done on this day of the server's clock, for what a player does once a day.
bool IsDueToday(std::string_view what);
void MarkDoneToday(std::string_view what);

/// Whether a player who pays nothing would spend that many gems on a chest or a summon: only from what is left over
/// above a reserve, which keeps them for the next hero.
bool CanSpareGems(int price);

/// Whether the node of that name is in view and within reach, and if it is a button, enabled.
bool CanTap(std::string_view name);

/// Taps the node of that name, and gives whatever that opens or closes the time to do so.
void TapAndLook(Driver& driver, std::string_view name);

/// Taps a tab of the bar and then one of its sub-tabs. Tells whether it could; if not, it has gone back to the pre-run
/// screen.
bool OpenPage(Driver& driver, std::string_view tab, std::string_view subTab);

/// The same for a row of the upright list in the middle of the screen, which it first drags into view.
void ScrollToAndTap(Driver& driver, Node& row);

}  // namespace bot
}  // namespace qs
