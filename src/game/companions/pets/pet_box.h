#pragma once

#include "engine/scene/node.h"

namespace qs {

class Image;
class Text;
enum class Rarity;
struct PetData;

/// The tile that shows the cards of one pet in a reward list.
// TODO(companions/pets): the pet's own picture, its description and the check mark.
class PetBox : public Component {
public:
    Ref<Image> rarityBackground;
    Ref<Text> amountText;

    void Setup(const PetData* petData, Rarity rarity, int amount, Color rarityColor);
};

PetBox& BuildPetBox(Node& parent);

}  // namespace qs
