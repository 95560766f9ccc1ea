#pragma once

#include "engine/tween/tween.h"

namespace qs {

class Image;

/// Scrolls the tiled picture of an image, as the background of a chest opening does.
class ImageRoller final : public Component {
public:
    /// A roll by `Frames` never repeats, and knows only the sine and quad eases: any other runs evenly.
    enum class Backend { Tween, Frames };

    /// The one on its node, unless set.
    Ref<Image> image;
    Backend backend = Backend::Tween;
    bool wrap01 = true;
    bool ignoreTimeScale = true;

    /// `delta` is in tiles. It takes over from a roll that is under way.
    void RollBy(Vec2 delta, float duration, bool isLoop, Ease ease = Ease::Linear);
    void StopRoll() { tween.Kill(); }

private:
    Tween tween;
};

/// A faint pattern of sparkles over all of `parent`, ready to roll.
ImageRoller& BuildRollingPattern(Node& parent, Color color = Color::White.WithAlpha(0.09f));

}  // namespace qs
