#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace qs {

/// The title of the box that tells the player why the game cannot start.
inline constexpr std::string_view StartFailureTitle = "Quillstone cannot start";

/// What the player is told when the game cannot start.
struct StartFailure {
    /// The trouble, in plain words.
    std::string reason;
    /// What the player can do about it.
    std::string advice;
    /// The error's own message, which names the file or the device.
    std::string detail;

    /// The three, a paragraph each.
    std::string Text() const;
};

/// The one place that turns whatever ended a start into words for the player.
StartFailure ExplainStartFailure(const std::exception& error);

}  // namespace qs
