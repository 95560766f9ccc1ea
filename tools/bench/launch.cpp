/*
 * Times a launch from outside, as the wall time from starting a child process to the first bytes
 * it prints. A save is played into being first, then the game and the bare window are launched in
 * turn on the same machine. ShowFirstGameFrame is the side that prints, once the game scene is
 * reached.
 */
#include "bench/launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/windowed_game.h"
#include "bench/heavy_run.h"
#include "bench/meters.h"
#include "engine/base/assets.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/scene.h"
#include "game/core/flow/scene_controller.h"
#include "playtest/driver.h"
#include "services/publisher/connectivity.h"
#include "services/publisher/settings.h"

namespace qs::bench {
namespace {

// The median of 11 is the sixth smallest, so up to five slowed tries cannot lift it above an
// undisturbed one.
constexpr int Tries = 11;

struct FirstLine {
    std::string text;
    double afterMs;
};

std::filesystem::path ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

std::filesystem::path BareWindowProgram() { return ThisProgram().replace_filename("quillstone-bare-window"); }

/// Runs a program to its end, and gives what it printed first.
FirstLine RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
    const ScopeExit closeOutput([&] { close(output[0]); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

    const double start = WallMs();
    pid_t child = 0;
    const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read below would block forever on a child that
    // ends without printing.
    close(output[1]);
    char text[64];
    const ssize_t length = read(output[0], text, sizeof text);
    // Taken before the wait, so that the child's shutdown is not counted.
    const double elapsed = WallMs() - start;

    int status = 0;
    // The order matters: a child that never started is not waited for. A nonzero status covers
    // both a failing exit code and a death by signal.
    if (!started || waitpid(child, &status, 0) != child || status != 0 || length <= 0)
        throw std::runtime_error(arguments[0] + " failed");
    return {std::string(text, length), elapsed};
}

/// Every feature open, and inside the race.
void PlayToLaunchSave(Driver& driver, int era) {
    // An era of 5 is raised to 20, since the race must be open for the next step.
    LaunchLateGame(driver, std::max(era, EveryFeatureEra));
    JoinTheRace(driver);
    LeaveTheRace(driver);
    driver.Quit();
}

}  // namespace

LaunchTimes TimeLaunches(int era) {
    Driver driver;
    PlayToLaunchSave(driver, era);

    Samples game, bareWindow;
    for (int i = 0; i < Tries; ++i) {
        bareWindow.Add(RunProgram({BareWindowProgram()}).afterMs);
        game.Add(RunProgram({ThisProgram(), LaunchOption, driver.Options().saveDir}).afterMs);
    }
    // Not the least of each: the bare window, a short program, is the likelier to catch an undisturbed moment, and its
    // luckiest try can be a sixth quicker than its usual, where the game's cannot.
    return {game.Median(), bareWindow.Median()};
}

void MakeLaunchSave(const std::filesystem::path& saveDir, int era) {
    std::filesystem::create_directories(saveDir);
    Driver driver({.saveDir = saveDir});
    PlayToLaunchSave(driver, era);
}

double BareWindowMb() { return std::stod(RunProgram({BareWindowProgram()}).text); }

void ShowFirstGameFrame(const std::filesystem::path& saveDir) {
    WindowedGame game(saveDir, {.icon = AssetPath("quillstone.svg"), .size = DriverOptions().size});
    Slot<Connectivity>().reachable = false;
    Slot<Settings>().timeServerHost.clear();
    while (Scene::Name() != SceneName::Game) game.Frame();
    // Into a pipe, stdout is fully buffered: without the flush the word would leave only at exit,
    // and Quit would be timed too.
    std::puts("shown");
    std::fflush(stdout);
    game.Quit();
}

}  // namespace qs::bench
