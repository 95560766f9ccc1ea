#pragma once

#include "engine/base/event.h"

namespace qs {

/// The store's request for a review, as `Slot<ReviewPrompt>()`. With no store, the game shows a page of its own.
class ReviewPrompt : public Object {
public:
    /// Shows the prompt in a later frame, then tells whether it could.
    void Launch(Callback<bool> done);
    /// Asks the game for its page.
    Event<> OnShow;

    // For tests to steer and to inspect.
    bool failing = false;
    int launches = 0;
};

}  // namespace qs
