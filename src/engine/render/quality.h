#pragma once

namespace qs {

/// The graphics quality level, which lasts across scenes. It changes only what is drawn, never what happens.
class Quality {
public:
    static constexpr int Low = 1, Medium = 2, High = 3;

    static int Level();
    /// Levels outside the range are clamped.
    static void SetLevel(int level);

    static bool HasShadows() { return Level() >= Medium; }
    static bool HasSmoothEdges() { return Level() >= High; }
    /// Whether the `index`th of many decorations (particles, scenery) is drawn: a half, three quarters or all of them
    /// are.
    static bool ShowsDetail(int index) { return index % 4 <= Level(); }
};

}  // namespace qs
