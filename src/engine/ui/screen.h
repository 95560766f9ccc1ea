#pragma once

#include "engine/base/math.h"

// TODO(engine/ui): the window's shape.
namespace qs::Screen {

inline Vec2 Size() { return {720, 1280}; }

}  // namespace qs::Screen
