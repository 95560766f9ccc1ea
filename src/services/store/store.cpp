/*
 * Grants or refuses a purchase after a delay, keeping the ids that still wait in a list.
 */
#include "services/store/store.h"

#include <algorithm>

#include "engine/async/wait.h"

namespace qs {

void Store::Purchase(std::string productId, Callback<bool> done) {
    if (std::ranges::count(underWay_, productId) > 0) return;
    underWay_.push_back(productId);
    StartTask(this, [this, productId, done]() -> Task {
        co_await UnscaledSeconds(delaySeconds);
        // Erased before `done` runs, so that the callback can buy the same product again.
        std::erase(underWay_, productId);
        done(!failing);
    });
}

std::string Store::PriceText(const std::string& /*productId*/) const { return "Free"; }

}  // namespace qs
