/*
 * Gives access to the RunProgress that the context's slot holds.
 */
#include "game/run/levels/run_progress.h"

#include "engine/base/context.h"

namespace qs {

RunProgress& Progress() { return Slot<RunProgress>(); }

}  // namespace qs
