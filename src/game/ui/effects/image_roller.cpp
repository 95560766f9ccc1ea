/*
 * Scrolls an image's tiles by driving its tile offset with a single tween, which each new roll
 * replaces, and builds the faint pattern it is used on.
 */
#include "game/ui/effects/image_roller.h"

#include "game/ui/kit/surfaces.h"

namespace qs {

void ImageRoller::RollBy(Vec2 delta, float duration, bool isLoop, Ease ease) {
    StopRoll();
    if (!image) image = node().Get<Image>();
    if (backend == Backend::Frames) {
        constexpr Ease Known[] = {Ease::InSine, Ease::OutSine, Ease::InOutSine,
                                  Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
        if (std::ranges::count(Known, ease) == 0) ease = Ease::Linear;
        isLoop = false;
    }
    // An incremental loop carries progress on past 1, so the offset keeps growing from its start.
    // Wrapping keeps only the fraction: 0.95 + 0.1 becomes 0.05, and -0.1 becomes 0.9.
    const auto apply = [this, start = image->tileOffset, delta](float progress) {
        const Vec2 offset = start + delta * progress;
        image->tileOffset = wrap01 ? glm::fract(offset) : offset;
    };
    tween = Tween::Value(this, 0, 1, duration, apply).SetEase(ease).Unscaled(ignoreTimeScale);
    if (isLoop) tween.SetLoops(Forever, Loop::Incremental);
}

ImageRoller& BuildRollingPattern(Node& parent, Color color) {
    Image& pattern = kit::Named("Pattern", kit::Icon(parent, "pattern"));
    pattern.color = color;
    pattern.tileSize = 180;
    return pattern.node().Add<ImageRoller>();
}

}  // namespace qs
