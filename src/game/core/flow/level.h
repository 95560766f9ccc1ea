#pragma once

#include "engine/scene/component.h"

namespace qs {

/// Marks the root of a placed level template.
class Level : public Component {};

}  // namespace qs
