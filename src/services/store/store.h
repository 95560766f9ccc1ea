#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace qs {

/// In-app purchases, as `Slot<Store>()`. Nothing is charged.
class Store : public Object {
public:
    /// Tells once, in a later frame, whether the product was bought. Asking again while its purchase is under way does
    /// nothing, so that a double tap buys once.
    void Purchase(std::string productId, Callback<bool> done);
    /// What a product costs, as its button shows it. This store charges nothing, so every product reads "Free".
    std::string PriceText(const std::string& productId) const;

    // For tests to steer.
    bool failing = false;
    float delaySeconds = 0;

private:
    std::vector<std::string> underWay_;
};

}  // namespace qs
