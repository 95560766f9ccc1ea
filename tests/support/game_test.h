#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs {

/// The whole game on a fresh save, not yet launched. Once it runs, its managers can be reached through `Instance`.
class GameTest : public testing::Test {
protected:
    GameTest() = default;
    /// On a screen of another size, for one.
    explicit GameTest(DriverOptions options) : game(std::move(options)) {}

    /// Runs playtest commands, one a line. A failure ends the test.
    void Play(std::string_view script);

    Driver game;
};

/// A save past the prestige tutorial, at level 241 in the era of the gacha. Not yet launched: a test follows it with
/// its own lines.
inline constexpr std::string_view kGachaEraSave = R"(
    set IsChapterNew int 0
    set PrestigeOnboardingCompleted int 1
    set CurrentChapterIndex int 12
    set PreviousWorldCompleteLevel int 240
    set LevelNo int 241
)";

}  // namespace qs
