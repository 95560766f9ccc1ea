#include "engine/ui/press_burst.h"

namespace qs {

bool GoesOn(const PressBurst& burst, double pressAt) { return pressAt - burst.lastPressAt < LookSeconds; }

PressBurst WithPress(const std::optional<PressBurst>& before, Input::Picture seenOn, double pressAt) {
    if (before && GoesOn(*before, pressAt)) return {before->began, pressAt};
    return {seenOn, pressAt};
}

}  // namespace qs
