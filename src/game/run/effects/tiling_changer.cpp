/*
 * Start sets off one endless tween on the Image's tile offset, or does nothing without an Image.
 */
#include "game/run/effects/tiling_changer.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace qs {

void TilingChanger::Start() {
    constexpr float TilesPerSecond = 3;
    Image* image = node().Get<Image>();
    if (!image) return;
    image->tileOffset = {};
    // A loop covers three whole tiles, so its restart does not show; 2.5 would jump.
    Tween::Field(*image, &Image::tileOffset, 1, -TilesPerSecond, 1).SetEase(Ease::Linear).SetLoops(Forever);
}

}  // namespace qs
