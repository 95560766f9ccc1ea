/*
 * Runs a few endless routines that each take a star from a shared idle list, pulse it at a random
 * place and hand it back. Enabling fills the list and starts them; disabling stops them.
 */
#include "game/ui/effects/star_pulse_effect.h"

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/ui/kit/surfaces.h"

namespace qs {

void StarPulseEffect::OnEnable() {
    idleStars_ = starRects;
    for (const auto& star : starRects) {
        star->SetScale(0);
        star->SetActive(false);
    }
    for (int i = 0; i < std::min(maxConcurrentStars, Count(starRects)); ++i) StartRoutine(Twinkle());
}

void StarPulseEffect::OnDisable() {
    // Routines stop before their tweens are killed. A star caught in mid-pulse is missing from
    // idleStars_, which the next OnEnable refills from starRects.
    StopAllRoutines();
    for (const auto& star : starRects) {
        if (!star) continue;
        Tween::KillAll(star);
        star->SetActive(false);
    }
}

Task StarPulseEffect::Twinkle() {
    // A random first wait keeps the stars from pulsing in step.
    co_await Seconds(Random::Range(0.f, maxDuration));
    while (true) {
        // There are never more of these routines than stars, so one is always idle.
        const Ref<Node> star = idleStars_.back();
        idleStars_.pop_back();
        const Rect area = node().LocalRect();
        star->SetLocalPosition({Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y), 0});
        star->SetActive(true);

        // A pulse of 1.5 s grows for 0.75 s and shrinks for 0.75 s.
        const float half = Random::Range(minDuration, maxDuration) / 2;
        co_await Tween::Scale(star, targetScale, half).SetEase(pulseEase);
        co_await Tween::Scale(star, 0, half).SetEase(pulseEase);
        star->SetActive(false);
        idleStars_.push_back(star);
        co_await Seconds(Random::Range(0.1f, 0.5f));
    }
}

// OnEnable reads starRects once, so the stars must be listed before it runs.
StarPulseEffect& BuildStarPulse(Node& parent, int starCount, Color color) {
    const BuildScope scope;
    auto& effect = kit::Area(parent, "Stars").Add<StarPulseEffect>();
    for (int i = 0; i < starCount; ++i) {
        Image& star = kit::Icon(effect, "sparkle", At::Size(44, 44));
        star.color = color;
        effect.starRects.push_back(star.node());
    }
    return effect;
}

}  // namespace qs
