#pragma once

#include <vector>

#include "game/core/mono_singleton.h"
#include "game/core/rarity.h"

namespace qs {

// TODO(companions/pets): all but its rarity.
struct PetData {
    Rarity rarity{};
};

/// The owned pets.
// TODO(companions/pets): the cards, their save and the equip slots; it is in no scene yet.
class PetCardsManager : public MonoSingleton<PetCardsManager> {
public:
    std::vector<const PetData*> GetEquippedPets() const { return {}; }
    int GetPetLevel(const PetData& /*pet*/) const { return 0; }
};

}  // namespace qs
