/*
 * Turns a command line into a list of trials, runs them and reports the outcome in the exit code.
 * The parsed options choose a builder from a table of sweeps, and the builder makes the full list
 * of trials. That list is then thinned by name and either printed or run. Errors thrown while
 * parsing or building end in the handlers of the entry point.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <map>
#include <optional>
#include <regex>

#include "soak/clock_jumps.h"
#include "soak/damaged_saves.h"
#include "soak/kills.h"
#include "soak/monkeys.h"

namespace qs::soak {
namespace {

namespace fs = std::filesystem;

struct Options {
    std::string sweep;
    fs::path save;
    fs::path program;
    std::string only;
    int jobs = 1;
    int seeds = 24;
    int kills = 200;
    double seconds = 600;
    std::optional<DateTime> now;
    unsigned timeout = 1800;
    bool list = false;
};

// The keys serve both as the words the command line accepts and as the lookup in RunSweep, so a
// new entry here needs no other registration. The lambdas must stay without captures to convert to
// plain function pointers.
const std::map<std::string, Trials (*)(const Options&)> Sweeps = {
    {"monkey", [](const Options& o) { return MonkeyTrials(o.save, o.seeds, o.seconds); }},
    {"interruptions", [](const Options& o) { return InterruptionTrials(o.save, o.seeds, o.seconds); }},
    {"keys", [](const Options& o) { return DamagedKeyTrials(o.save); }},
    {"records", [](const Options& o) { return DamagedRecordTrials(o.save); }},
    {"unreadable", [](const Options& o) { return UnreadableRecordTrials(o.save); }},
    {"files", [](const Options& o) { return DamagedFileTrials(o.save); }},
    {"clock", [](const Options& o) { return ClockTrials(o.save, o.seconds); }},
    {"kills", [](const Options& o) { return KillTrials(o.save, o.program, o.kills, o.now); }},
};

void AddOptions(CLI::App& app, Options& options) {
    // Has to come before the options are added, as each copies these defaults when it is created.
    // The help then shows the values that the fields hold at that moment.
    app.option_defaults()->always_capture_default();
    app.add_option("sweep", options.sweep)->required()->check(CLI::IsMember(Sweeps));
    app.add_option("save", options.save, "A save folder, which is only read")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--only", options.only, "Runs the trials whose name holds this regular expression");
    app.add_option("--jobs", options.jobs, "Trials at a time; kills go one by one")->check(CLI::PositiveNumber);
    app.add_option("--seeds", options.seeds, "Of the monkey");
    app.add_option("--seconds", options.seconds, "Of game time, for the monkey and after each jump of the clock");
    app.add_option("--kills", options.kills, "How often the real program is killed");
    app.add_option("--program", options.program, "The real program");
    app.add_option_function<std::string>(
        "--now",
        [&](const std::string& text) {
            options.now = DateTime::Parse(text);
            if (!options.now) throw CLI::ValidationError("--now", "expected a time such as 2026-03-10T12:00:00Z");
        },
        "Where the kills' date starts, in the driver and the real program (with faketime); the real date without it");
    app.add_option("--timeout", options.timeout, "Real seconds after which a trial counts as hanging");
    app.add_flag("--list", options.list, "Prints the names of the trials instead of running them");
}

int RunSweep(const Options& options) {
    Trials trials = Sweeps.at(options.sweep)(options);
    const std::regex only(options.only);
    // The expression may match anywhere in the name: "seed 1" keeps "seed 10" to "seed 19", but
    // not "seed 01".
    std::erase_if(trials, [&](const Trial& trial) { return !std::regex_search(trial.name, only); });
    // The trials are already built here, so listing the kills still plays the save in the driver
    // to find its open routes.
    if (options.list) {
        for (const Trial& trial : trials) fmt::print("{}\n", trial.name);
        return EXIT_SUCCESS;
    }
    // Kills share one display and pointer, so --jobs is ignored for them.
    const int failures = RunApart(trials, options.sweep == "kills" ? 1 : options.jobs, options.timeout);
    fmt::print("{} on {}: {} trials, {} failed\n", options.sweep, options.save.filename().string(), trials.size(),
               failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace qs::soak

int main(int argc, char** argv) {
    // Set before the options are added, so that --program defaults to a neighbour of this
    // executable: bin/soak gives bin/quillstone.
    qs::soak::Options options{.program = std::filesystem::path(argv[0]).replace_filename("quillstone")};
    CLI::App app("Mistreats Quillstone in one way, over and over, and prints what breaks it.");
    qs::soak::AddOptions(app, options);
    try {
        app.parse(argc, argv);
        return qs::soak::RunSweep(options);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too, and exits with zero. This handler must precede the
        // next, which would also catch a ParseError.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillstone-soak: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
