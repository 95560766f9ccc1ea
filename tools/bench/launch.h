#pragma once

#include <filesystem>

namespace qs::bench {

/// The option that makes the benchmark call `ShowFirstGameFrame` and nothing else.
inline constexpr const char* LaunchOption = "--launch-on";

/// From the start of a process to its first frame, the median of several tries.
struct LaunchTimes {
    double gameMs;
    double bareWindowMs;
};

/// Starts the game and the bare window by turns; the game on a late save of that era or later, with every feature
/// open and the race joined.
LaunchTimes TimeLaunches(int era);
/// Makes that save in a folder and keeps it, to profile a launch by hand (`--launch-on` that folder).
void MakeLaunchSave(const std::filesystem::path& saveDir, int era);

/// The peak resident size of the bare window's process.
double BareWindowMb();

/// Runs the game offline, as a player would, until it has shown the game scene; then prints a line.
void ShowFirstGameFrame(const std::filesystem::path& saveDir);

}  // namespace qs::bench
