/*
 * Throws particles from random points of a node's rectangle, moves them and draws them. Play and
 * the rate-driven part of Update both add through Emit; Update then advances the particles and
 * drops the expired ones, and Draw only reads the list. It runs on unscaled time and rests once
 * emission has stopped and the list is empty.
 */
#include "engine/ui/ui_particles.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/ui/painter.h"

namespace qs {
namespace {

/// The last part of its life, over which a particle shrinks away.
constexpr float FadingShare = 0.3f;

float Between(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void UiParticles::Play() {
    emitting_ = rate > 0;
    elapsed_ = 0;
    Emit(burst);
}

void UiParticles::OnEnable() {
    if (playOnEnable) Play();
}

void UiParticles::OnDisable() {
    Stop();
    particles_.clear();
}

void UiParticles::Emit(int count) {
    const Rect area = node().LocalRect();
    for (int i = 0; i < count; ++i) {
        const float heading = glm::radians(Between(direction));
        particles_.push_back({.position = {Between({area.min.x, area.max.x}), Between({area.min.y, area.max.y})},
                              .velocity = Vec2(std::cos(heading), std::sin(heading)) * Between(speed),
                              .color = colors.empty() ? color.WithAlpha(1) : Random::Pick(colors),
                              .size = Between(size),
                              .angle = Between({-spin, spin}),
                              .spin = Between({-spin, spin}),
                              .age = 0,
                              .lifetime = Between(lifetime)});
    }
}

void UiParticles::Update() {
    if (!IsPlaying()) return;
    const float seconds = Time::UnscaledDelta();
    if (emitting_) {
        elapsed_ += seconds;
        // Whole particles are emitted and the fraction is carried over: a rate of 10 at 0.04
        // seconds a frame owes 0.4, 0.8, then 1.2, which emits one and keeps 0.2.
        owed_ += rate * seconds;
        Emit(FloorToInt(owed_));
        owed_ -= std::floor(owed_);
        emitting_ = loop || elapsed_ < duration;
    }
    // An exponential keeps the slowing independent of the frame rate; a drag of 1 leaves about 37%
    // of the speed after a second.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept - Vec2(0, gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void UiParticles::Draw(Painter& painter) const {
    for (const Particle& particle : particles_) {
        // Full size until 70% of its life; at 85% the factor is 0.15 / 0.3, so half size.
        const float half = particle.size / 2 * Clamp01((1 - particle.age / particle.lifetime) / FadingShare);
        // The graphic's own alpha is applied here, so Emit takes `color` at full alpha; otherwise
        // 0.5 would count twice and give 0.25.
        const Color tint = particle.color.WithAlpha(particle.color.a * color.a);
        painter.SetOffset(particle.position, particle.angle);
        if (sprite) {
            const Rect square{Vec2(-half), Vec2(half)};
            painter.Picture(sprite, square, square, tint, false);
        } else {
            const Vec2 corner(half, half * 0.55f);
            painter.Box({.rect = {-corner, corner}, .radius = half / 4, .top = tint, .bottom = tint});
        }
    }
}

}  // namespace qs
