#pragma once

#include <type_traits>

#include "engine/base/context.h"

namespace qs {

class Node;

/// Builds the box that shows one reward under the rewards popup's container.
template <class... Reward>
using RewardBoxBuilder = void (*)(Node& container, Reward... reward);

/// How the boxes of one kind of reward are built. The popup names no feature: each feature that owns a kind of box
/// registers it from its area's scene builder, with `RegisterRewardBox`.
template <class... Reward>
struct RewardBox {
    RewardBoxBuilder<Reward...> build = nullptr;
};

/// `RegisterRewardBox<const PetData*, Rarity, int, Color>(AddPetBox)` lets the popup show pets.
template <class... Reward>
void RegisterRewardBox(std::type_identity_t<RewardBoxBuilder<Reward...>> build) {
    Slot<RewardBox<Reward...>>().build = build;
}

}  // namespace qs
