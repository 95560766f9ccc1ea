#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/fixed_work.h"
#include "bench/heavy_run.h"
#include "bench/launch.h"
#include "bench/stage.h"
#include "bench/updates.h"

namespace qs::bench {
namespace {

/// Of the late eras, the one with the most triangles.
constexpr int HeaviestEra = 18;
constexpr int TriangleBudget = 45'000;
// Times against the fixed work, from a quiet machine's figures with the headroom that the budgets of time had there:
// update_p99 0.68 to 0.80, level_change 6.1 to 9.1, panel_open 23 to 24 and idle_update 0.013 to 0.016.
constexpr double LevelChangeBudget = 20;
constexpr double SlowFrameBudget = 1;
constexpr double PanelOpenBudget = 35;
constexpr double IdleUpdateBudget = 0.2;
// Four times the crowd takes some 3.3 times as many shots from their pool, each in one step, with at most 14,000 in
// flight against 5,400; past the processor's last cache each shot and joint costs more to reach: 4.4 to 5.5 on a
// machine of 8 MB, 3.1 to 3.4 on one of more. Work that grew with the square of the crowd would take some 16.
constexpr double ScalingBudget = 7;
constexpr int CannotMeasure = 2;

/// Prints figures as they come, and remembers whether all were within their budgets.
class Report {
public:
    void Add(std::string_view name, double value, std::string_view unit, double budget) {
        fmt::print("{} {:g} {} {:g}\n", name, Rounded(value), unit, Rounded(budget));
        std::fflush(stdout);
        holds_ &= value <= budget;
    }
    /// As a ratio to the fixed work done beside it, by the same clock; then both times, for reading.
    void Add(std::string_view name, double ms, const FixedWork& work, double budget) {
        const double ratio = ms / work.Ms();
        fmt::print("{} {:g} x {:g} {:g} ms, the fixed work {:g} ms\n", name, Rounded(ratio), Rounded(budget),
                   Rounded(ms), Rounded(work.Ms()));
        std::fflush(stdout);
        holds_ &= ratio <= budget;
    }
    bool Holds() const { return holds_; }

private:
    static double Rounded(double value) { return std::round(value * 1000) / 1000; }

    bool holds_ = true;
};

void MeasureLaunch(Report& report, int era) {
    const LaunchTimes times = TimeLaunches(era);
    report.Add("launch", times.gameMs, "ms", 2.5 * times.bareWindowMs);
}

/// Every try plays the same frames, so the quickest is the one that was least disturbed.
void MeasureUpdates(Report& report, int era) {
    constexpr int Tries = 5;
    Samples levelChange, slowFrame, mean, fourfoldMean, idle;
    FixedWork work(ThreadMs);
    for (int i = 0; i < Tries; ++i) {
        const UpdateTimes times = TimeUpdates(era, HeavyTroops);
        // Just after the slowest frames, which come at the wall at the end of the level, and the level change.
        work.Time();
        levelChange.Add(times.levelChange);
        slowFrame.Add(times.playing.Quantile(0.99));
        mean.Add(times.playing.Mean());
        idle.Add(times.idle.Mean());
        fourfoldMean.Add(TimeUpdates(era, 4 * HeavyTroops).playing.Mean());
    }
    report.Add("level_change", levelChange.Least(), work, LevelChangeBudget);
    report.Add("update_p99", slowFrame.Least(), work, SlowFrameBudget);
    report.Add("update_scaling", fourfoldMean.Least() / mean.Least(), "x", ScalingBudget);
    report.Add("idle_update", idle.Least(), work, IdleUpdateBudget);
}

/// The quickest try of each, as the others were disturbed; then the slowest panel.
void MeasurePanels(Report& report, Stage& stage) {
    double worstMs = 0;
    const PanelTimes times = stage.OpenEveryPanel();
    for (const auto& [panel, tries] : times.byPanel) {
        fmt::print(stderr, "{}: {:.1f} ms, {:.2f} x the fixed work\n", panel, tries.Least(),
                   tries.Least() / times.work.Ms());
        worstMs = std::max(worstMs, tries.Least());
    }
    report.Add("panel_open", worstMs, times.work, PanelOpenBudget);
}

/// The medians of each part, which need not add up to the median of the whole.
void PrintParts(std::string_view name, const FrameParts& parts, bool withUpdate) {
    fmt::print(stderr, "{}: ", name);
    if (withUpdate) fmt::print(stderr, "update {:.2f} ms, ", parts.updateMs.Median());
    fmt::print(stderr, "draw {:.2f}, present {:.2f}, finish {:.2f}; processor time {:.2f}\n", parts.drawMs.Median(),
               parts.presentMs.Median(), parts.finishMs.Median(), parts.processorMs.Median());
}

void MeasureFrames(Report& report, Stage& stage, const std::filesystem::path& lookInto = {}, bool showParts = false) {
    const FrameCosts frames = stage.PlayHeavyRun(TriangleBudget, lookInto);
    report.Add("draw_calls", frames.drawCalls.Most(), "calls", 60);
    report.Add("triangles", frames.triangles.Most(), "triangles", TriangleBudget);
    report.Add("frame_software", frames.wholeMs.Median(), "ms", 1.8 * frames.bareDrawMs.Median());
    if (!showParts) return;
    PrintParts("frame", frames.parts, true);
    PrintParts("bare draw", frames.bareParts, false);
}

void MeasureWindow(Report& report, int era, bool showParts) {
    constexpr int SettlingLevels = 20, AllLevels = 300;
    const double bareWindowMb = BareWindowMb();
    Stage stage(era);
    MeasureFrames(report, stage, {}, showParts);
    MeasurePanels(report, stage);

    stage.ChangeLevels(SettlingLevels);
    const double settledMb = ResidentMb();
    stage.ChangeLevels(AllLevels - SettlingLevels);
    report.Add("memory", PeakResidentMb() - bareWindowMb, "MB", 100);
    report.Add("memory_growth", ResidentMb() - settledMb, "MB", 2);
}

int Main(int argc, char** argv) {
    int era = HeaviestEra;
    std::string only;
    std::filesystem::path launchOn, launchSave, lookInto;
    CLI::App app("Measures Quillstone against its budgets.");
    app.add_option("--era", era, "The index of the era to play")->capture_default_str()->check(CLI::NonNegativeNumber);
    app.add_option("--only", only, "One group of figures; panels and frames, which window has too, alone")
        ->check(CLI::IsMember({"launch", "window", "panels", "frames", "updates"}));
    app.add_option("--make-launch-save", launchSave,
                   "Makes the save of the launch in DIR, and ends; to profile a launch by hand, with "
                   "--launch-on DIR")
        ->type_name("DIR");
    app.add_option("--look-into", lookInto, "With --only frames, a folder for a few screenshots of the heavy run")
        ->type_name("DIR");
    bool showParts = false;
    app.add_flag("--frame-parts", showParts,
                 "Also tells where the time of a frame and of a bare draw goes: the medians of the update, the "
                 "drawing, presenting and finishing, and the processor time of all threads");
    app.add_option(LaunchOption, launchOn)->group("");
    try {
        app.parse(argc, argv);
        if (!launchOn.empty()) {
            ShowFirstGameFrame(launchOn);
            return EXIT_SUCCESS;
        }
        if (!launchSave.empty()) {
            MakeLaunchSave(launchSave, era);
            return EXIT_SUCCESS;
        }
        Report report;
        const auto wants = [&](std::string_view group) { return only.empty() || only == group; };
        if (wants("launch")) MeasureLaunch(report, era);
        // Before the fourfold crowd, which no player has, can raise the peak of memory.
        if (wants("window")) MeasureWindow(report, era, showParts);
        if (only == "panels") {
            Stage stage(era);
            MeasurePanels(report, stage);
        }
        if (only == "frames") {
            Stage stage(era);
            MeasureFrames(report, stage, lookInto, showParts);
        }
        if (wants("updates")) MeasureUpdates(report, era);
        return report.Holds() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : CannotMeasure;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillstone-bench: {}\n", error.what());
        return CannotMeasure;
    }
}

}  // namespace
}  // namespace qs::bench

int main(int argc, char** argv) { return qs::bench::Main(argc, argv); }
