#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/tween_state.h"

namespace qs {

/// Timed things that are kept apart from the tweens, for speed, and still play in the order of their making among
/// them: each in the first frame after its start, and, in a frame, before the tweens made after it.
class TweenLane {
public:
    /// At the start of the tweens' turn in each frame.
    virtual void BeginFrame() = 0;
    /// Plays on, by `seconds`, what it started before `mark`, and was not played this frame.
    virtual void PlayUntil(std::uint64_t mark, float seconds) = 0;

protected:
    ~TweenLane() = default;
};

/// Keeps all tweens and moves them on, in the order of their making.
class Tweener {
public:
    Tween Add(std::unique_ptr<detail::TweenState> tween);
    void Update();

    /// The place in the order of making of something that starts now.
    std::uint64_t Mark() { return nextMark_++; }
    /// It plays until its owner ends.
    void AddLane(Ref<Object> owner, TweenLane& lane) { lanes_.push_back({owner, &lane}); }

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
    };

    void PlayLanes(std::uint64_t mark, float seconds);

    std::vector<std::unique_ptr<detail::TweenState>> tweens_;
    std::vector<Lane> lanes_;
    std::uint64_t nextMark_ = 0;
    std::vector<std::vector<Ref<detail::TweenState>>> byTarget_;  // by the index of the target's handle
};

}  // namespace qs
