/*
 * Steps through the places ring by ring, then turns the place it reaches into a point on the
 * ground.
 */
#include "game/run/troops/formation_utility.h"

#include <cmath>
#include <numbers>

namespace qs::FormationUtility {

RingSlot GetCircularFormationData(int initialRingCapacity, int totalElements) {
    RingSlot place;
    for (int i = 0; i < totalElements; ++i) {
        // With a first ring of 4 and 4 places taken, the slot goes 1, 2, 3 and the fourth step
        // moves on to ring 2, slot 0.
        if (place.slot + 1 < initialRingCapacity * place.ring) {
            ++place.slot;
        } else {
            place = {.ring = place.ring + 1, .slot = 0};
        }
    }
    return place;
}

Vec3 GetCircularPosition(int totalElements, int initialRingCapacity, float radius, float radianOffset) {
    const auto [ring, slot] = GetCircularFormationData(initialRingCapacity, totalElements);
    // Needs a capacity above zero. With 4, slot 2 of ring 2 is 2 / 8, a quarter turn.
    const float turn = static_cast<float>(slot) / static_cast<float>(initialRingCapacity * ring);
    const float angle = turn * 2 * std::numbers::pi_v<float> + radianOffset;
    return static_cast<float>(ring) * radius * Vec3(std::cos(angle), 0, std::sin(angle));
}

}  // namespace qs::FormationUtility
