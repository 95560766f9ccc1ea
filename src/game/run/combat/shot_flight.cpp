/*
 * Works out a shot's place, angles and size from the time since its leg began. The factories fill
 * in where a leg starts and ends and how long it lasts; `PlayAt` merely stores the time, from
 * which `Position`, `Turn` and `Scale` derive their values through `Progress`. No pose builds on
 * the one before, so a leg can be played straight to its end.
 */
#include "game/run/combat/shot_flight.h"

#include <cmath>

#include "engine/tween/ease.h"

namespace qs {
namespace {

constexpr float LaunchScale = 0.4f;
constexpr float GrowSeconds = 0.05f;
constexpr float BounceHeight = 8;
constexpr float BounceSeconds = 0.4f;
constexpr float BouncePitch = 60;
constexpr float TurnSeconds = 0.3f;
constexpr float ShrinkSeconds = 0.1f;

}  // namespace

ShotFlight ShotFlight::Straight(Vec3 from, Vec3 to) {
    ShotFlight flight;
    flight.leg_ = Leg::Straight;
    flight.from_ = from;
    flight.to_ = to;
    // The pace is fixed, so the time grows with the distance: 40 units take 0.7 s.
    flight.seconds_ = glm::distance(from, to) * SecondsPerUnit;
    return flight;
}

Vec3 ShotFlight::BounceStartTurn(float yaw) { return {-BouncePitch, yaw, 0}; }

ShotFlight ShotFlight::Bounce(Vec3 from, Vec3 to, Vec3 turn, float yaw) {
    ShotFlight flight;
    flight.leg_ = Leg::Bounce;
    flight.from_ = from;
    flight.to_ = to;
    flight.seconds_ = BounceSeconds;
    // Set before the loop, which counts back from it: for a turn from 350 to 10 the start becomes
    // -10, which makes 20 degrees of turning and not 340.
    flight.toTurn_ = {BouncePitch, yaw, 0};
    // The shortest way round on each axis.
    for (int axis = 0; axis < 3; ++axis)
        flight.fromTurn_[axis] = flight.toTurn_[axis] - std::remainder(flight.toTurn_[axis] - turn[axis], 360.f);
    return flight;
}

ShotFlight ShotFlight::Shrink(Vec3 scale) {
    ShotFlight flight;
    flight.leg_ = Leg::Shrink;
    flight.seconds_ = ShrinkSeconds;
    flight.fromScale_ = scale;
    return flight;
}

bool ShotFlight::PlayAt(double elapsed) {
    elapsed_ = elapsed;
    return HasEnded();
}

bool ShotFlight::HasEnded() const { return leg_ != Leg::None && elapsed_ + EndSlack >= seconds_; }

float ShotFlight::Progress(float seconds) const {
    // Uses the same slack as `HasEnded`, so a leg that counts as ended is posed exactly at its
    // end. A length of 0 never reaches the division.
    if (seconds <= 0 || elapsed_ + EndSlack >= seconds) return 1;
    return static_cast<float>(elapsed_ / seconds);
}

Vec3 ShotFlight::Position() const {
    const float progress = Progress(seconds_);
    const Vec3 straight = glm::mix(from_, to_, progress);
    if (leg_ != Leg::Bounce) return straight;
    const float hop = glm::fract(progress);
    // A parabola that is 0 at both ends and highest halfway, where 8 * 4 * 0.5 * 0.5 gives 8.
    return straight + Vec3(0, BounceHeight * 4 * hop * (1 - hop), 0);
}

// Done after 0.3 s of the 0.4 s hop; the final angles hold for the rest.
Vec3 ShotFlight::Turn() const { return glm::mix(fromTurn_, toTurn_, Progress(TurnSeconds)); }

Vec3 ShotFlight::Scale() const {
    switch (leg_) {
        case Leg::Straight: return Vec3(glm::mix(LaunchScale, 1.f, EvaluateEase(Ease::OutQuad, Progress(GrowSeconds))));
        case Leg::Bounce: {
            // Swells to twice its size and back, slowing as it goes.
            const float swing = std::pow(Progress(BounceSeconds), 0.75f) * 2;
            const float swell =
                swing < 1 ? EvaluateEase(Ease::OutQuad, swing) : 1 - EvaluateEase(Ease::OutQuad, swing - 1);
            return Vec3(1 + swell);
        }
        // `InBack` dips below 0 at first, so the shot swells slightly before it shrinks.
        case Leg::Shrink: return glm::mix(fromScale_, Vec3(0), EvaluateEase(Ease::InBack, Progress(ShrinkSeconds)));
        case Leg::None: break;
    }
    return Vec3(1);
}

}  // namespace qs
