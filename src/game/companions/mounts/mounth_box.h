#pragma once

#include "engine/scene/node.h"

namespace qs {

class Image;
class Text;
enum class Rarity;
struct MountDataSO;

/// The tile that shows the cards of one mount in a reward list.
// TODO(companions/mounts): its description and the check mark.
class MounthBox : public Component {
public:
    Ref<Image> rarityBackground;
    Ref<Image> mountImage;
    Ref<Text> amountText;

    void Setup(const MountDataSO* mountData, Rarity rarity, int amount, Color rarityColor);
};

MounthBox& BuildMounthBox(Node& parent);

}  // namespace qs
