#include "game/companions/pets/pet_box.h"

#include "game/ui/kit/kit.h"

namespace qs {

void PetBox::Setup(const PetData* /*petData*/, Rarity /*rarity*/, int amount, Color rarityColor) {
    rarityBackground->color = rarityColor;
    amountText->SetText(amount > 0 ? fmt::format("{}", amount) : "");
}

PetBox& BuildPetBox(Node& parent) {
    const auto tile = kit::IconTile(parent, "paw", Theme::Grey);
    auto& box = tile.node->Add<PetBox>();
    box.rarityBackground = tile.tile;
    box.amountText = tile.count;
    return box;
}

}  // namespace qs
