/*
 * Plays a late game in a window and times its frames, its panels and, beside them, a yardstick.
 * The measuring methods hook into the driver through `frameRunner`, which takes over the running
 * of each frame while the bot taps and steers, and clear it before they go on to untimed steps.
 * `Show` draws one frame and leaves its split times in `shown_` for the hook to collect. Each
 * public method starts from a normal level's pre-run screen and returns to one, so they can follow
 * one another on the same stage.
 */
#include "bench/stage.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <array>

#include "bench/bare_draw.h"
#include "bench/heavy_run.h"
#include "bench/panels.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/ui/input.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_manager.h"
#include "playtest/bot/bot.h"

namespace qs::bench {
namespace {

constexpr int FramesPerBareDraw = 10;
/// Frames of the heavy run to look at: near its start, on the road and near the wall.
constexpr std::array FramesToLookAt{60, 240, 420};
constexpr double SecondsOfEachLevel = 8;
/// Each on a scene of its own, as a panel is built when it is first opened.
constexpr int PanelTries = 3;
/// A tap presses, holds for a frame, and lifts.
constexpr int FramesBeforeLift = 2;

/// Left to itself, the allocator may hand the rasteriser's work space back to the system after every bare draw. That
/// makes the yardstick twice as slow, and the budget twice as generous.
struct KeepFreedMemory {
    static constexpr int Megabyte = 1 << 20;

    KeepFreedMemory() {
        // Blocks below 4 MB now come from the heap, and up to 64 MB of free space may stay at its
        // top, so the next bare draw finds its pages still mapped.
        mallopt(M_MMAP_THRESHOLD, 4 * Megabyte);
        mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
    }
    // Gives back what was held, so that it does not count in later readings of resident memory.
    ~KeepFreedMemory() {
        mallopt(M_TRIM_THRESHOLD, Megabyte);
        malloc_trim(0);
    }
};

}  // namespace

Stage::Stage(int era) : era_(era) {
    LaunchLateGame(driver_, era);
    Slot<Audio>().OpenDevice();
    Show();
}

// The wait inside `Draw` is taken out of the drawing time: a call of 10 ms that waited 4 counts as
// 6 of drawing and 4 of presenting. With the next frame due there is no `glFinish`, so `finishMs`
// is then close to nothing.
RenderStats Stage::Show(bool nextIsDue) {
    const double start = WallMs();
    const RenderStats stats = presenter_.Draw(nextIsDue);
    const double drawn = WallMs();
    if (!nextIsDue) glFinish();
    shown_ = {.drawMs = drawn - start - stats.waitedMs, .presentMs = stats.waitedMs, .finishMs = WallMs() - drawn};
    return stats;
}

FrameCosts Stage::PlayHeavyRun(int bareTriangles, const std::filesystem::path& lookInto) {
    const KeepFreedMemory keepFreedMemory;
    FrameCosts costs;
    const BareDraw bare(bareTriangles);
    const glm::ivec2 size = window_.PixelSize();
    ArmCrowd(driver_, HeavyTroops);

    // `frame` lives in the closure and counts only the frames of play, as the return for other
    // states comes before its increment.
    driver_.frameRunner = [&, frame = 0](Engine& engine) mutable {
        RenderStats stats;
        const double start = WallMs(), startProcessor = ProcessMs();
        double updated = start;
        // Back to back, each frame is due when the one before has been drawn.
        engine.Frame(Driver::FrameSeconds, [&] {
            updated = WallMs();
            stats = Show(true);
        });
        const double end = WallMs(), endProcessor = ProcessMs();
        // Counted for every frame of the run, while the times below leave out those after which
        // the game is no longer playing.
        costs.drawCalls.Add(stats.drawCalls);
        costs.triangles.Add(stats.triangles);
        if (GameManager::GetGameState() != GameState::Playing) return;
        costs.wholeMs.Add(end - start);
        costs.parts.updateMs.Add(updated - start);
        costs.parts.drawMs.Add(shown_.drawMs);
        costs.parts.presentMs.Add(shown_.presentMs);
        costs.parts.finishMs.Add(shown_.finishMs);
        costs.parts.processorMs.Add(endProcessor - startProcessor);
        // Saved after the clocks were read, so the cost of the screenshot is not part of this
        // frame's times.
        if (!lookInto.empty() && std::ranges::find(FramesToLookAt, frame) != FramesToLookAt.end())
            presenter_.GetRenderer().SaveScreenshot(lookInto / fmt::format("heavy_run_{}.png", frame), size.x, size.y);

        // Frames 0, 10, 20 and so on are followed by a bare draw, which spreads the yardstick over
        // the run and exposes it to the same disturbances.
        if (frame++ % FramesPerBareDraw != 0) return;
        // Gets the game's own frame shown and painted first; otherwise what is left of it would be
        // charged to the bare draw.
        presenter_.ShowWaiting();
        glFinish();
        const double bareStart = WallMs(), bareStartProcessor = ProcessMs();
        bare.Draw(size.x, size.y);
        const double sent = WallMs();
        window_.Present(Input::CurrentPicture());
        const double presented = WallMs();
        glFinish();
        costs.bareDrawMs.Add(WallMs() - bareStart);
        costs.bareParts.drawMs.Add(sent - bareStart);
        costs.bareParts.presentMs.Add(presented - sent);
        costs.bareParts.finishMs.Add(WallMs() - presented);
        costs.bareParts.processorMs.Add(ProcessMs() - bareStartProcessor);
    };
    RunWithCrowd(driver_);
    // The hook refers to locals of this method, so it must be gone before they are; the way to the
    // next level is not measured either.
    driver_.frameRunner = {};
    bot::Continue(driver_);
    return costs;
}

// The fixed work is timed outside the hook, so it adds nothing to the opening.
double Stage::TimeOpening(const PanelRoute& panel, FixedWork& work) {
    for (const std::string_view tap : panel.way) bot::TapAndLook(driver_, tap);
    work.Time();
    std::vector<double> frameEnds;
    driver_.frameRunner = [&](Engine& engine) {
        // Shown at once and finished, so the end of each frame includes its painting.
        engine.Frame(Driver::FrameSeconds, [&] { Show(); });
        frameEnds.push_back(WallMs());
    };
    driver_.TapNode(panel.opener);
    driver_.WaitUntil(panel.isOpen, panel.name);
    driver_.frameRunner = {};
    work.Time();
    GoBack(driver_, panel);
    // Counts from the end of the second frame, which is where the frame of the lift begins: ends
    // at 10, 12, 40 and 55 ms give 55 - 12 = 43.
    return frameEnds.back() - frameEnds[FramesBeforeLift - 1];
}

// Leaves the level after a fixed time, whether or not it has been won, and returns once the next
// scene is there.
void Stage::NextLevel() {
    Show();
    GameManager::Instance()->StartLevel();
    driver_.Wait(SecondsOfEachLevel);
    Show();
    SceneController::Instance()->NextScene(0);
    driver_.WaitForNextScene();
}

PanelTimes Stage::OpenEveryPanel() {
    // An earlier era lacks some of the panels, so the game is launched again in a later one, and
    // the audio device opened again as in the constructor.
    if (era_ < EveryFeatureEra) {
        driver_.Quit();
        era_ = EveryFeatureEra;
        LaunchLateGame(driver_, era_);
        Slot<Audio>().OpenDevice();
    }
    PanelTimes times;
    for (int i = 0; i < PanelTries; ++i) {
        // One scene serves for one try of each panel; the new level after it makes the next try
        // build them afresh.
        for (const PanelRoute& panel : NormalPanels()) times.byPanel[panel.name].Add(TimeOpening(panel, times.work));
        NextLevel();
        bot::ClearTheWay(driver_);
    }
    JoinTheRace(driver_);
    for (int i = 0; i < PanelTries; ++i) {
        times.byPanel[RaceBoard().name].Add(TimeOpening(RaceBoard(), times.work));
        NextLevel();
        bot::ClearTheWay(driver_);
    }
    // `ChangeLevels` uses the routes of a normal level, so the race must not outlast this method.
    LeaveTheRace(driver_);
    return times;
}

void Stage::ChangeLevels(int count) {
    const std::span<const PanelRoute> panels = NormalPanels();
    for (int i = 0; i < count; ++i) {
        // Each call begins with the first panel again: with four panels, 20 levels open each of
        // them five times.
        Visit(driver_, panels[i % panels.size()]);
        NextLevel();
    }
}

}  // namespace qs::bench
