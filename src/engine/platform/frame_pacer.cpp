#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace qs {

FramePacer::FramePacer(int framesPerSecond) : period_(Clock::duration(std::chrono::seconds(1)) / framesPerSecond) {}

double FramePacer::NextFrame(bool waits) {
    if (waits) std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    // Oversleeping is made up for; a long frame is not.
    due_ = std::max(due_ + period_, now);
    return std::chrono::duration<double>(now - std::exchange(last_, now)).count();
}

}  // namespace qs
