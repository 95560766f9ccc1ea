#pragma once

#include "engine/base/math.h"

namespace qs {

/// One leg of a shot's life: straight down the road to a landing, a hop over to a landing nearby, or shrinking away at
/// the end. Its pose is worked out from the time since the leg began, so that many shots are moved by one plain loop.
class ShotFlight {
public:
    enum class Leg { None, Straight, Bounce, Shrink };

    /// The pace of a straight leg.
    static constexpr float SecondsPerUnit = 0.0175f;
    /// Frame times add up with rounding errors; without this a leg of whole frames would often last one more.
    static constexpr double EndSlack = 1e-5;

    /// From `from` to `to` at the shot's pace, growing from less than half its size at the start.
    static ShotFlight Straight(Vec3 from, Vec3 to);
    /// What a node is turned to at the start of a bounce that heads that way.
    static Vec3 BounceStartTurn(float yaw);
    /// A hop from `from` onto `to`, pitching over from up to down and swelling once. `turn` is what the node reports
    /// once turned to `BounceStartTurn(yaw)`.
    static ShotFlight Bounce(Vec3 from, Vec3 to, Vec3 turn, float yaw);
    /// From `scale` to nothing.
    static ShotFlight Shrink(Vec3 scale);

    Leg GetLeg() const { return leg_; }
    bool IsFlying() const { return leg_ == Leg::Straight || leg_ == Leg::Bounce; }
    float Seconds() const { return seconds_; }

    /// Plays on to `elapsed`, the sum of the frame times since it began; true once it has ended, in the frame in which
    /// a tween of that length would.
    bool PlayAt(double elapsed);
    bool HasEnded() const;

    /// Where a flying shot is now.
    Vec3 Position() const;
    /// Its angles now, during a bounce.
    Vec3 Turn() const;
    Vec3 Scale() const;

private:
    /// From 0 at the start of the leg to exactly 1 once `seconds` have passed.
    float Progress(float seconds) const;

    Leg leg_ = Leg::None;
    double elapsed_ = 0;
    float seconds_ = 0;
    Vec3 from_{0};
    Vec3 to_{0};
    Vec3 fromTurn_{0};
    Vec3 toTurn_{0};
    Vec3 fromScale_{1};
};

}  // namespace qs
