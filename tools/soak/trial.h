#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/driver.h"

namespace qs::soak {

/// One case of a sweep: what is done to the game, on a copy of a save folder. It fails by throwing.
struct Trial {
    std::string name;
    std::filesystem::path save;
    std::function<void(Driver&)> play;
    DriverOptions options;
};

using Trials = std::vector<Trial>;

/// Copies a save folder's files into the driver's.
void CopySave(const std::filesystem::path& save, const Driver& driver);

/// Runs it in this process. A failure also says what was on the screen.
void Run(const Trial& trial);

/// A line of what the trial counted, which is printed beside its name whether it passes or fails.
void Tally(std::string_view line);

/// Runs each in a process of its own, `jobs` at a time, so that a crash or a hang fails only that one. Prints the
/// failures, the trials' tallies, and returns how many failed.
int RunApart(const Trials& trials, int jobs, unsigned timeoutSeconds);

}  // namespace qs::soak
