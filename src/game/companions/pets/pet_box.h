#pragma once

#include "game/companions/companion_box.h"
#include "game/core/config/config_row.h"

namespace qs {

enum class Rarity;
struct PetData;

/// The tile that shows the cards of one pet in a reward list; a tap names the pet.
class PetBox : public CompanionBox {
public:
    /// The pet shown, held by its place in the pets' table.
    ConfigRow<PetData> petData;
    Rarity rarity{};

    /// Without a pet the box stays as it was. An amount below 1 shows none.
    void Setup(const PetData* pet, Rarity petRarity, int amount, Color rarityColor);
};

PetBox& BuildPetBox(Node& parent);

}  // namespace qs
