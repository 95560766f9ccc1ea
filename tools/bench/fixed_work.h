#pragma once

#include "bench/meters.h"

namespace qs::bench {

/// The yardstick for the update, a level change and a panel's opening: the same work in every run and every build,
/// done by the physics library and the standard library alone, so that no change to the game moves it. On one thread,
/// it drops a pile of debris on the ground and steps it as frames of the wall do, then builds, searches and takes apart
/// a tree of named records as a scene is built and destroyed. A few milliseconds, on a processor of today.
class FixedWork {
public:
    /// Enough to be sure that one was not disturbed.
    static constexpr int Times = 5;

    /// Timed by this clock, in milliseconds.
    explicit FixedWork(double (*clock)()) : clock_(clock) {}

    /// Does it that many times more, each timed: beside the tries of a figure, so that they see the same load.
    void Time(int times = Times);
    /// The quickest, which was the least disturbed, as the quickest try of a figure is.
    double Ms() const { return times_.Least(); }

private:
    double (*clock_)();
    Samples times_;
};

}  // namespace qs::bench
