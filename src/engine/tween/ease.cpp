/*
 * Bends a progress from 0 to 1 along a chosen curve. Just the In curves are written out:
 * EvaluateEase finds family and form from the order of the enum, and makes Out and InOut by
 * turning the In curve around.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace qs {
namespace {

/// A ball dropped from 0 onto 1: one fall and three ever lower hops.
float Bounce(float t) {
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float halfWidth) {
        // A parabola that is 1 at middle ± halfWidth and lowest between them: hop(1.5, 0.5) is 1
        // at x = 1 and x = 2, and 0.75 at 1.5.
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 0.5f);
    return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float EaseIn(Ease family, float t, float overshoot) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
        case Ease::InBounce: return 1 - Bounce(1 - t);
        default: return t;
    }
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    // Some curves miss their ends, as InExpo gives 2^-10 at 0, so the ends are settled before any
    // curve is asked.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    enum Form { In, Out, InOut };
    // OutQuad is 5, so its form is (5 - 1) % 3 = 1, Out, and its family 5 - 1 = 4, InQuad.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == In) return EaseIn(family, t, overshoot);
    if (form == Out) return 1 - EaseIn(family, 1 - t, overshoot);
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace qs
