#pragma once

#include "game/core/pools/basic_pool.h"

namespace qs {

/// Streaks of light that fly out from its node on a canvas.
class ManualBlastParticle final : public Component {
public:
    // TODO(run/effects): the streaks.
    void PlayBlast(int /*trailCount*/, float /*blastDuration*/, float /*blastRadius*/) {}
};

}  // namespace qs
