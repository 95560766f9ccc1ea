/*
 * Fills a reward tile with one pet's icon, card count and name.
 */
#include "game/companions/pets/pet_box.h"

#include <fmt/format.h>

#include "game/companions/pets/pet_rules.h"
#include "game/core/game_config.h"

namespace qs {

void PetBox::Setup(const PetData* pet, Rarity petRarity, int amount, Color rarityColor) {
    petData = ConfigRow<PetData>::Of(&GameConfig::petDatas, pet);
    rarity = petRarity;
    // Without a pet the row and the rarity above have already changed; only the icon, amount and
    // text keep their former look.
    if (!pet) return;
    Show(pet->icon, rarityColor, amount > 0 ? fmt::format("{}", amount) : "", "Pet: " + pet->petName);
}

PetBox& BuildPetBox(Node& parent) { return BuildCompanionBox<PetBox>(parent, "PetBox", "paw"); }

}  // namespace qs
