/*
 * Turns the first touch into a swipe vector per frame, measured from an anchor that is dropped
 * when the touch ends.
 */
#include "game/core/input/swipe_input_manager.h"

#include "engine/ui/input.h"

namespace qs {

void SwipeInputManager::Update() {
    swipe_ = {};
    if (Input::TouchCount() == 0) return;

    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) anchor_ = touch.position;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) anchor_.reset();
    if (!anchor_ || glm::distance(touch.position, *anchor_) <= swipingDetectSensitivity) return;

    swipe_ = touch.position - *anchor_;
    // The next swipe is measured from here, so a finger held still reports nothing more.
    anchor_ = touch.position;
}

}  // namespace qs
