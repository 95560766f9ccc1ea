#pragma once

#include "bench/meters.h"

namespace qs::bench {

/// What the frames of one level cost without drawing, in milliseconds of processor time.
struct UpdateTimes {
    /// On the pre-run screen.
    Samples idle;
    Samples playing;
    /// The frames that destroy the played scene and build the next, together.
    double levelChange = 0;
};

/// Plays a heavy run, from its pre-run screen to the next level's.
UpdateTimes TimeUpdates(int era, int troops);

}  // namespace qs::bench
