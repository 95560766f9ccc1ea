#pragma once

#include <cstdint>

namespace qs {

/// The clocks that move with the frames. Whoever drives the engine says how long each frame took.
struct FrameTime {
    /// A frame counts no more game time than this, so that a hitch never carries the player through a trigger.
    static constexpr float MaxDelta = 1.f / 20;

    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double realNow = 0;
    std::int64_t frame = 0;

    void Advance(double realSeconds);
};

/// Seconds since the launch, and of the current frame.
namespace Time {

float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
/// Also counts hitches and the time spent minimised.
double RealNow();
std::int64_t Frame();

float Scale();
void SetScale(float scale);

}  // namespace Time
}  // namespace qs
