/*
 * Gives access to the one loadout record kept in its context slot.
 */
#include "game/run/troops/loadout.h"

#include "engine/base/context.h"

namespace qs {

RunLoadout& Loadout() { return Slot<RunLoadout>(); }

}  // namespace qs
