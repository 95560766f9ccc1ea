#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/tween/tween.h"

namespace qs::detail {

/// Frame times add up with rounding errors; without this a tween of whole frames would often last one more.
inline constexpr double EndSlack = 1e-5;

/// A running tween: its timing, loops and callbacks. Subclasses say what it writes.
class TweenState : public Object {
public:
    TweenState(Ref<Object> tweenOwner, float seconds) : owner(tweenOwner), duration(std::max(seconds, 0.f)) {}

    /// Killed, or without an owner. Unlike finishing, which a looping sequence undoes, this is for good.
    bool IsDead() const;
    bool IsActive() const { return !finished_ && !IsDead(); }
    /// With its delay and loops; an endless tween counts one loop.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    /// Plays on to `time`, counted from its making, with callbacks.
    void Seek(double time);
    /// Shows how it stands at `time`, without callbacks.
    void Pose(double time);
    /// Readies it to play again, from the start value that it has read.
    virtual void Rewind();
    void Complete();
    void Kill() { killed_ = true; }

    /// Leaves to a tween that starts now the channels that it writes.
    void YieldTo(const TweenState& newer);

    Ref<Object> owner;
    Ref<Object> target;
    Ref<TweenState> sequence;
    bool inSequence = false;
    double elapsed = 0;
    /// Its place in the order of making.
    std::uint64_t mark = 0;

    float duration;
    float delay = 0;
    int loops = 1;
    Loop loopType = Loop::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    Curve curve;
    bool unscaled = false;
    bool relative = false;
    bool beyond360 = false;
    std::string id;
    std::array<Callback<>, 4> callbacks;  // by Tween::Moment

protected:
    virtual void ReadStart() {}
    /// `progress` is eased, and counts on through incremental loops; `time` runs from 0 to 1 in each loop.
    virtual void Write(float /*progress*/, float /*time*/) {}
    virtual void Play(int loop, float time) { Show(loop, time); }
    void Show(int loop, float time);
    bool IsBackwards(int loop) const { return loopType == Loop::Yoyo && loop % 2 == 1; }

    /// What it writes on its target, and which of up to four channels of that.
    std::uintptr_t property = 0;
    unsigned channels = 0;
    /// It swings about its start value, which must therefore be a resting one.
    bool swings = false;
    /// A swing that interrupts it may jump to its end value first.
    bool canSkip = false;

private:
    struct Position {
        int loop;
        float time;
        bool atEnd;
    };

    Position PositionAt(double time) const;
    void Begin();
    void Settle();
    void Notify(Tween::Moment moment) const { callbacks[static_cast<int>(moment)](); }

    int loop_ = 0;
    bool hasStartValue_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool killed_ = false;
};

}  // namespace qs::detail
