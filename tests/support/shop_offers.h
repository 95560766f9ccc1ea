#pragma once

#include "game/core/rarity.h"

namespace qs {

/// An offer of a shop whose rows name mounts, pets and gear by id, as the race event shop and the growth shop do:
/// mount 3, pet 4 and gear 5 at Epic, with an amount of its own for each kind (1, 2, 3, and 4 of a currency).
template <class Offer>
Offer OfferNamingEveryKind() {
    return {.mountData = 3,
            .petData = 4,
            .mountItemAmount = 1,
            .petItemAmount = 2,
            .gearData = 5,
            .gearRarity = Rarity::Epic,
            .gearItemAmount = 3,
            .inventoryItemAmount = 4};
}

}  // namespace qs
