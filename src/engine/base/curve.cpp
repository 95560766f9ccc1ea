/*
 * Evaluates a curve by linear search for the first later key.
 */
#include "engine/base/curve.h"

namespace qs {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // With keys (0, 0) and (2, 10), time 0.5 gives 2.5.
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return next->y;
    const Vec2 previous = *(next - 1);
    return next == keys.end() ? previous.y : Lerp(previous.y, next->y, InverseLerp(previous.x, next->x, time));
}

}  // namespace qs
