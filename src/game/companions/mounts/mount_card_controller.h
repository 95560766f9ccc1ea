#pragma once

#include "engine/scene/node.h"

namespace qs {

class Image;
class Text;
struct MountDataSO;

/// One card that a mount chest gave: the mount on its rarity's colour, with its name and level.
class MountCardController final : public Component {
public:
    Ref<Text> mountRarityTMP;
    Ref<Image> mountCardBgImage;
    Ref<Text> mountNameTMP;
    Ref<Text> mountLevelTMP;
    Ref<Image> mountImage;

    /// The level as the mount store holds it now, shown as at least 0.
    void Init(const MountDataSO& mountData);
    void SetMountLevelTMP(int level);
};

MountCardController& BuildMountCard(Node& parent);

}  // namespace qs
