#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/tween_state.h"

namespace qs {
namespace detail {
class TimerLane;
}

/// Timed things that are kept apart from the tweens, for speed, and still play in the order of their making among
/// them: each from the first frame after its start, and, in a frame, before the tweens made after it.
class TweenLane {
public:
    static constexpr std::uint64_t NothingDue = UINT64_MAX;

    /// At the start of the tweens' turn in each frame, with its game time. Answers the mark of the first thing due
    /// in it, or `NothingDue`.
    virtual std::uint64_t BeginFrame(float seconds) = 0;
    /// Plays what is due in this frame and was started before `mark`. Answers the mark of the next thing due.
    virtual std::uint64_t PlayUntil(std::uint64_t mark) = 0;

protected:
    ~TweenLane() = default;
};

/// Keeps all tweens and moves them on, in the order of their making.
class Tweener {
public:
    Tweener();
    ~Tweener();

    Tween Add(std::unique_ptr<detail::TweenState> tween);
    void Update();

    /// The place in the order of making of something that starts now.
    std::uint64_t Mark() { return nextMark_++; }
    /// The game time that the tweens have counted so far.
    double Clock() const { return clock_; }
    /// Calls `action` `count` times, `gap` seconds apart from `first` seconds on, each as a timer of that length made
    /// at `mark`, just taken, would complete.
    void AfterEach(std::uint64_t mark, float first, float gap, int count, Callback<> action);
    /// It plays until its owner ends.
    void AddLane(Ref<Object> owner, TweenLane& lane) { lanes_.push_back({owner, &lane, TweenLane::NothingDue}); }

    void SetTarget(detail::TweenState& tween, Ref<Object> target);
    /// Makes the other tweens that write the same object give way to one that starts now.
    void Claim(const detail::TweenState& tween);
    /// Appends the active tweens of one target.
    void Collect(const Object& target, std::vector<Ref<detail::TweenState>>& found) const;
    void KillId(std::string_view id);

private:
    struct Lane {
        Ref<Object> owner;
        TweenLane* lane;
        std::uint64_t nextDue;
    };

    void PlayLanes(std::uint64_t mark);

    std::vector<std::unique_ptr<detail::TweenState>> tweens_;
    double clock_ = 0;
    std::unique_ptr<detail::TimerLane> timers_;
    std::vector<Lane> lanes_;
    /// The earliest that any lane has due.
    std::uint64_t lanesDue_ = TweenLane::NothingDue;
    std::uint64_t nextMark_ = 0;
    std::vector<std::vector<Ref<detail::TweenState>>> byTarget_;  // by the index of the target's handle
};

}  // namespace qs
