#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs {

/// The whole game on a fresh save, not yet launched. Once it runs, its managers can be reached through `Instance`.
class GameTest : public testing::Test {
protected:
    /// Runs playtest commands, one a line. A failure ends the test.
    void Play(std::string_view script);

    Driver game;
};

}  // namespace qs
