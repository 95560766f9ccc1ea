#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace qs {

/// Small pictures thrown from anywhere in its node's rectangle. Pairs are the least and the most.
class UiParticles final : public Graphic {
public:
    /// Without one, the particles are slips of confetti.
    Sprite sprite;
    /// Each particle takes one of these; without any, `color`.
    std::vector<Color> colors;
    int burst = 24;
    /// Further particles a second, for `duration` seconds or, with `loop`, until stopped.
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = false;
    Vec2 lifetime{0.6f, 1};
    Vec2 speed{200, 500};
    Vec2 size{16, 30};
    /// In degrees, anticlockwise from the right.
    Vec2 direction{0, 360};
    /// The most degrees a second.
    float spin = 360;
    float gravity = 600;
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 1;

    void Play();
    /// Stops emitting; what is in the air flies on.
    void Stop() { emitting_ = false; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    void Draw(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size, angle, spin, age, lifetime;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Emit(int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace qs
