#pragma once

#include <filesystem>
#include <map>
#include <string_view>

#include "bench/fixed_work.h"
#include "bench/meters.h"
#include "engine/platform/window.h"
#include "engine/render/presenter.h"
#include "playtest/driver.h"

namespace qs::bench {

/// Where the time of a frame goes, in milliseconds.
struct FrameParts {
    /// Until the renderer is called.
    Samples updateMs;
    /// Laying the frame out and handing it to the graphics driver.
    Samples drawMs;
    /// Showing a frame, which waits until the driver has painted it: in the heavy run the frame before, which the
    /// driver paints while this one is updated and laid out.
    Samples presentMs;
    /// Waiting for the driver to finish what is left, once the frame has been shown.
    Samples finishMs;
    /// Of all the threads, the rasteriser's too.
    Samples processorMs;
};

/// The frames of a heavy run, each updated, drawn and shown.
struct FrameCosts {
    Samples drawCalls;
    Samples triangles;
    Samples wholeMs;
    FrameParts parts;
    /// The yardstick, drawn between them.
    Samples bareDrawMs;
    FrameParts bareParts;
};

/// For each of the largest panels, in milliseconds from the frame in which the finger lifts to the end of the first
/// frame that shows it complete: built, filled, and switched on, if still fading in.
struct PanelTimes {
    std::map<std::string_view, Samples> byPanel;
    /// By the wall clock, beside each opening.
    FixedWork work{WallMs};
};

struct PanelRoute;

/// A late game in a real window, with sound, for the figures that need drawing.
class Stage {
public:
    explicit Stage(int era);

    /// With a folder, also saves a few of its frames there, to compare how builds look.
    FrameCosts PlayHeavyRun(int bareTriangles, const std::filesystem::path& lookInto = {});
    /// Opens each of the largest panels on a few newly built scenes, in the first era that has them all; the race's
    /// board in the race. Stays in that era.
    PanelTimes OpenEveryPanel();
    /// Opens one of the largest panels on each level in turn, then starts it, plays and draws its beginning, and
    /// goes on to the next.
    void ChangeLevels(int count);

private:
    /// How long the last `Show` took for each step, in milliseconds.
    struct Shown {
        double drawMs = 0, presentMs = 0, finishMs = 0;
    };

    /// Draws a frame, as the game does when the next frame is due or not; one that is shown at once is also finished.
    RenderStats Show(bool nextIsDue = false);
    /// Does the fixed work just before the tap and again once the panel is open.
    double TimeOpening(const PanelRoute& panel, FixedWork& work);
    void NextLevel();

    int era_;
    Shown shown_;

    Window window_{{.size = DriverOptions().size}};
    Presenter presenter_{window_};
    Driver driver_;
};

}  // namespace qs::bench
