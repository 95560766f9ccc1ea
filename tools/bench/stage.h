#pragma once

#include "bench/meters.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "playtest/driver.h"

namespace qs::bench {

/// The frames of a heavy run, each updated, drawn and shown.
struct FrameCosts {
    Samples drawCalls;
    Samples triangles;
    Samples wholeMs;
    /// The yardstick, drawn between them.
    Samples bareDrawMs;
};

/// A late game in a real window, with sound, for the figures that need drawing.
class Stage {
public:
    explicit Stage(int era);

    FrameCosts PlayHeavyRun(int bareTriangles);
    /// Starts each level, plays and draws its beginning, and goes on to the next.
    void ChangeLevels(int count);

private:
    RenderStats Show();

    Window window_{{.size = DriverOptions().size}};
    Renderer renderer_;
    Driver driver_;
};

}  // namespace qs::bench
