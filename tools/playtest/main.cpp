/*
 * Runs one script against a new Driver, set up from the command line. The script is read before
 * the driver is made, and a game still running at the end is quit. The exit code is 0 for success,
 * 1 for a failure in the run and 2 for options or a script that cannot be used.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <iterator>

#include "engine/base/files.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace qs {
namespace {

constexpr int Failed = 1;
constexpr int Unreadable = 2;

std::string ReadScript(const std::string& path) {
    if (path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    const auto text = ReadFile(path);
    if (!text) throw ScriptError("cannot be read");
    return *text;
}

void AddOptions(CLI::App& app, DriverOptions& options) {
    app.add_option("--save-dir", options.saveDir, "The save folder; without it, a temporary one");
    app.add_option("--seed", options.seed, "Of all that is random");
    app.add_option_function<std::string>(
        "--now",
        [&](const std::string& text) {
            const auto now = DateTime::Parse(text);
            // A ValidationError is a ParseError, so Main turns it into exit code 2.
            if (!now) throw CLI::ValidationError("--now", "expected a time such as 2026-03-10T12:00:00Z");
            options.now = *now;
        },
        "Where the clock starts");
    app.add_option_function<std::pair<int, int>>(
           "--size", [&](std::pair<int, int> size) { options.size = {size.first, size.second}; },
           "Of the screen, such as 540x960")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
}

int Main(int argc, char** argv) {
    DriverOptions options;
    std::string path;
    CLI::App app("Plays Quillstone by a script, without a window.");
    AddOptions(app, options);
    app.add_option("script", path, "A file, or - for standard input")->required();
    try {
        app.parse(argc, argv);
        const Script script(ReadScript(path));
        Driver driver(options);
        script.Run(driver, std::cout);
        // Quitting here lets errors that the game logs on its way out still fail the run; the
        // driver's destructor does not check for them.
        if (driver.IsRunning()) driver.Quit();
        return 0;
    } catch (const CLI::ParseError& error) {
        // A request such as --help also arrives as a ParseError, for which app.exit gives 0. This
        // catch must come before the next, whose type is a base of ParseError.
        return app.exit(error) == 0 ? 0 : Unreadable;
    } catch (const std::exception& error) {
        std::cerr << path << ": " << error.what() << '\n';
        return dynamic_cast<const ScriptError*>(&error) ? Unreadable : Failed;
    }
}

}  // namespace
}  // namespace qs

int main(int argc, char** argv) { return qs::Main(argc, argv); }
