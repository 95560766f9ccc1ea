/*
 * A press less than LookSeconds after the last one carries on its burst and keeps where that
 * began; otherwise a new burst begins.
 */
#include "engine/ui/burst.h"

namespace qs {

bool GoesOn(const Burst& burst, double pressAt) { return pressAt - burst.lastPressAt < LookSeconds; }

Burst WithPress(const std::optional<Burst>& before, Input::Picture seenOn, double pressAt) {
    if (before && GoesOn(*before, pressAt)) return {before->began, pressAt};
    return {seenOn, pressAt};
}

}  // namespace qs
