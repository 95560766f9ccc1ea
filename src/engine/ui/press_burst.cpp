/*
 * Groups quick presses into bursts and keeps them from acting on what a popup closed by the same
 * burst had covered.
 */
#include "engine/ui/press_burst.h"

#include <algorithm>

namespace qs {

bool GoesOn(const PressBurst& burst, double pressAt) { return pressAt - burst.lastPressAt < LookSeconds; }

PressBurst WithPress(const std::optional<PressBurst>& before, Input::Picture seenOn, double pressAt) {
    // Measured from the last press, not the first: presses at 0, 0.2 and 0.4 seconds form one
    // burst.
    if (before && GoesOn(*before, pressAt)) return {before->began, pressAt, before->closed};
    return {seenOn, pressAt};
}

bool MayActOn(const PressBurst& burst, Vec2 point, std::int64_t appearedOn) {
    const auto contains = [point](const Rect& rect) { return rect.Contains(point); };
    return std::ranges::none_of(burst.closed, [&](const ClosedPopup& popup) {
        return appearedOn < popup.on && popup.area.Contains(point) && std::ranges::none_of(popup.over, contains);
    });
}

}  // namespace qs
