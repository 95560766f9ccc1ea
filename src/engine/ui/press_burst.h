#pragma once

#include <optional>

#include "engine/ui/input.h"

namespace qs {

/// Presses that follow each other sooner than this come faster than a person can look at what they land on.
constexpr double LookSeconds = 0.3;

/// Presses of the player's, each made less than a look after the one before: what the first was aimed at, the others
/// are too.
struct PressBurst {
    /// The picture on which its first press was made.
    Input::Picture began;
    /// When its last press was made, on the clock that the touches were timed by.
    double lastPressAt = 0;
};

/// Whether a press made at that time goes on with the burst.
bool GoesOn(const PressBurst& burst, double pressAt);
/// The burst that a press made at that time, on that picture, belongs to: the one before if it goes on with it, or
/// else a burst of its own.
PressBurst WithPress(const std::optional<PressBurst>& before, Input::Picture seenOn, double pressAt);

}  // namespace qs
