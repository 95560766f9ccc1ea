#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "engine/base/math.h"

namespace qs {

/// A function given by (time, value) keys in ascending time: straight between them, level beyond them.
struct Curve {
    std::vector<Vec2> keys;

    /// 0 without keys.
    float Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(Curve, (), (keys))

}  // namespace qs
