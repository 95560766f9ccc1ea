#pragma once

#include <optional>
#include <vector>

#include "engine/ui/input.h"

namespace qs {

/// Presses that follow each other sooner than this come faster than a person can look at what they land on.
constexpr double LookSeconds = 0.3;

/// A popup that a press of a burst closed: the player never saw what it covered.
struct ClosedPopup {
    /// Where it caught touches, on the screen.
    Rect area;
    /// The parts of that area where what lay over it caught touches: what the player saw there is still there.
    std::vector<Rect> over;
    /// The frame in which it closed.
    std::int64_t on = 0;
};

/// Presses of the player's, each made less than a look after the one before: what the first was aimed at, the others
/// are too.
struct PressBurst {
    /// The picture on which its first press was made.
    Input::Picture began;
    /// When its last press was made, on the clock that the touches were timed by.
    double lastPressAt = 0;
    /// What its presses have closed.
    std::vector<ClosedPopup> closed;
};

/// Whether a press made at that time goes on with the burst.
bool GoesOn(const PressBurst& burst, double pressAt);
/// The burst that a press made at that time, on that picture, belongs to: the one before if it goes on with it, or
/// else a burst of its own.
PressBurst WithPress(const std::optional<PressBurst>& before, Input::Picture seenOn, double pressAt);
/// Whether a press of the burst at that point may act on what it lands on, which last appeared in frame `appearedOn`:
/// not on what a popup that the burst closed covered there, unless the burst's presses opened it since.
bool MayActOn(const PressBurst& burst, Vec2 point, std::int64_t appearedOn);

}  // namespace qs
