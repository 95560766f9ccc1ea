#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/core/mono_singleton.h"

namespace qs {

class Image;

/// The diamond card's show: the card pops up, and diamonds burst from it and fly to their counter. It pays nothing.
class UIFly3DObjects final : public MonoSingleton<UIFly3DObjects> {
public:
    Ref<Image> diamondPrevilageCardSpawnImage;
    /// The second one is the basic card.
    std::vector<Sprite> diamondPrevilageCardSprites;
    int objectCount = 7;
    float scaleDuration = 0.5f;
    /// How far ahead of the camera the diamonds appear.
    float spawnDepth = 14;

    /// Does nothing unless the basic diamond card is active.
    void StartSpawn(float bonusPerLevel);

private:
    void PopCard();
    Task SpawnDiamonds(float bonusPerLevel);
    void SpawnDiamond(Vec3 position);
};

UIFly3DObjects& BuildDiamondBurst(Node& layer);

}  // namespace qs
