#pragma once

#include <boost/describe.hpp>

namespace qs {

// After Linear they come in threes, which EvaluateEase relies on.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce)
// clang-format on

/// How far the "back" eases overshoot unless told otherwise: by a tenth.
inline constexpr float DefaultOvershoot = 1.70158f;

/// Exactly 0 at 0 and 1 at 1.
float EvaluateEase(Ease ease, float t, float overshoot = DefaultOvershoot);

}  // namespace qs
