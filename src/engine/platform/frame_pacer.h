#pragma once

#include <chrono>

namespace qs {

/// Keeps a loop to at most so many frames a second, and measures them.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond);

    /// Sleeps until the next frame is due, unless `waits` is false; returns the seconds since the last one began.
    double NextFrame(bool waits = true);
    /// Whether the next frame is due already, as when this one took longer than its share.
    bool IsDue() const { return Clock::now() >= due_; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration period_;
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace qs
