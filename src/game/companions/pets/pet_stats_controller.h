#pragma once

#include "game/companions/pets/pet_rules.h"
#include "game/core/mono_singleton.h"

namespace qs {

/// The totals of the pets: what the equipped ones deal, what owning them adds, and what the selected build adds.
// TODO(companions/pets): the stats button and the summary panel; the build's selected slots.
class PetStatsController : public MonoSingleton<PetStatsController> {
public:
    /// Computed afresh from the saves, also before the panel is built.
    static PetBuildTotals GetSelectedBuildTotals() { return {}; }
};

}  // namespace qs
