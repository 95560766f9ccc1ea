#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace qs {

/// Lets a few of its stars twinkle at a time, at random places in its node's rectangle.
/// A piece of the UI kit that no screen uses yet, kept for the screens to come.
class StarPulseEffect final : public Component {
public:
    /// Children of its node.
    std::vector<Ref<Node>> starRects;
    int maxConcurrentStars = 5;
    float minDuration = 1;
    float maxDuration = 2;
    float targetScale = 1;
    Ease pulseEase = Ease::InOutSine;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Takes one idle star after another.
    Task Twinkle();

    std::vector<Ref<Node>> idleStars_;
};

/// Twinkling stars over all of `parent`.
StarPulseEffect& BuildStarPulse(Node& parent, int starCount = 5, Color color = Color::White);

}  // namespace qs
