#pragma once

#include "game/core/config/feature_unlock.h"

namespace qs::Extentions {

/// Whether the current era has reached the feature's. One without a row is locked.
bool IsFeatureUnlocked(FeatureType featureType);

}  // namespace qs::Extentions
