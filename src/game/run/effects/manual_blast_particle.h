#pragma once

#include "game/core/pools/basic_pool.h"

namespace qs {

class Image;

/// Streaks of light that fly out from its node on a canvas.
class ManualBlastParticle final : public Component {
public:
    void PlayBlast(int trailCount, float blastDuration, float blastRadius);

private:
    void Awake() override;

    BasicPool<Image> trailPool_;
};

}  // namespace qs
