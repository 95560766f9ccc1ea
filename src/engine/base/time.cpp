/*
 * Moves the clocks once per frame and serves them from a context slot, so readers see the same
 * values until the next `Advance`.
 */
#include "engine/base/time.h"

#include <algorithm>

#include "engine/base/context.h"

namespace qs {

void FrameTime::Advance(double realSeconds) {
    unscaledDelta = std::clamp(static_cast<float>(realSeconds), 0.f, MaxDelta);
    // Capped again after scaling: a 0.2 s frame at scale 2 gives 0.05 for both deltas, while
    // `realNow` gains the full 0.2.
    delta = std::min(unscaledDelta * scale, MaxDelta);
    now += delta;
    unscaledNow += unscaledDelta;
    realNow += realSeconds;
    ++frame;
}

namespace Time {

float Delta() { return Slot<FrameTime>().delta; }
float UnscaledDelta() { return Slot<FrameTime>().unscaledDelta; }
double Now() { return Slot<FrameTime>().now; }
double UnscaledNow() { return Slot<FrameTime>().unscaledNow; }
double RealNow() { return Slot<FrameTime>().realNow; }
std::int64_t Frame() { return Slot<FrameTime>().frame; }
float Scale() { return Slot<FrameTime>().scale; }
void SetScale(float scale) { Slot<FrameTime>().scale = std::max(scale, 0.f); }

}  // namespace Time
}  // namespace qs
