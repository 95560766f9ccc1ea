/*
 * Reads the command line, opens the game in a window and runs frames until that window closes.
 * Failures part by stage. Bad arguments print a line and leave with code 2, and a failed start
 * also shows a box. An error during play climbs out of `Run` to `main`, which prints it.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/start_failure.h"
#include "app/windowed_game.h"
#include "engine/base/assets.h"
#include "engine/base/build_info.h"
#include "engine/base/number_text.h"
#include "engine/platform/message_box.h"
#include "services/local_services.h"

namespace qs {
namespace {

constexpr int UsageExitCode = 2;

// A side that is no number counts as 0, and so does the height when there is no cross. As 0 lies
// below the least side, one range check covers every such case: "540x960" passes, while "540"
// becomes 540 by 0 and is refused.
glm::ivec2 ParseSize(const std::string& text) {
    constexpr int Least = 90, Most = 8192;
    const std::size_t cross = text.find('x');
    const auto side = [](std::string_view digits) { return ParseNumber<int>(digits).value_or(0); };
    const glm::ivec2 size{side(text.substr(0, cross)), cross == text.npos ? 0 : side(text.substr(cross + 1))};
    if (size != glm::clamp(size, Least, Most)) {
        // It is a `CLI::ParseError`, so thrown during the parse it ends as a usage error with code
        // 2.
        throw CLI::ValidationError("--size",
                                   fmt::format("\"{}\" is not WIDTHxHEIGHT, each from {} to {}", text, Least, Most));
    }
    return size;
}

/// Started from the desktop, the player sees no standard error: the reason also shows in a box.
int CannotStart(const std::exception& error) {
    fmt::print(stderr, "quillstone: {}\n", error.what());
    std::fflush(stderr);
    ShowMessageBox(std::string(StartFailureTitle), ExplainStartFailure(error).Text());
    return EXIT_FAILURE;
}

int Run(int argc, char** argv) {
    std::filesystem::path saveDir = DefaultSaveDir();
    WindowOptions window{.title = "Quillstone", .icon = AssetPath("quillstone.svg")};

    CLI::App options("Quillstone: steer a shooting crowd down the road, and break the wall at its end.", "quillstone");
    options.set_version_flag("--version", fmt::format("Quillstone {}", build::Version));
    options.add_option("--save-dir", saveDir, "The folder for the save and the settings")
        ->type_name("DIR")
        ->default_str(saveDir);
    options
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { window.size = ParseSize(text); },
            "The size of the window, such as 540x960")
        ->type_name("WxH");
    bool reportsReady = false;
    options.add_flag(
        "--report-ready", reportsReady,
        "Prints \"ready\" whenever the game scene has faded in, and what a touch under the pointer would land "
        "on whenever that changes, for a tool that drives the window");
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Requests for the help or the version end the parse this way. `Success` is itself a
        // `ParseError`, so it has to be caught first.
        return options.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "quillstone: {} (see --help)\n", error.what());
        return UsageExitCode;
    }
    // The optional lets the construction have a `try` of its own while the game outlives that
    // block. Errors from later frames are then not explained as a failed start.
    std::optional<WindowedGame> game;
    try {
        game.emplace(saveDir, window);
    } catch (const std::exception& error) {
        return CannotStart(error);
    }
    game->reportsReady = reportsReady;
    while (!game->IsClosed()) game->Frame();
    // An error thrown by `Frame` skips this: the game is destroyed as the stack unwinds.
    game->Quit();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace qs

int main(int argc, char** argv) {
    try {
        return qs::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillstone: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
