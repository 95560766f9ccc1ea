#include "engine/tween/tweener.h"

#include "engine/base/time.h"

namespace qs {

using detail::TweenState;

Tween Tweener::Add(std::unique_ptr<TweenState> tween) {
    tween->mark = Mark();
    if (tween->target) SetTarget(*tween, tween->target);
    return Tween(tweens_.emplace_back(std::move(tween)).get());
}

void Tweener::Update() {
    const FrameTime& time = Slot<FrameTime>();
    std::erase_if(lanes_, [](const Lane& lane) { return !lane.owner; });
    for (const Lane& lane : lanes_) lane.lane->BeginFrame();
    // By index, as callbacks make new tweens; those begin in the next frame.
    const std::uint64_t end = nextMark_;
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (!lanes_.empty()) PlayLanes(tween.mark, time.delta);
        if (tween.inSequence) continue;
        tween.elapsed += tween.unscaled ? time.unscaledDelta : time.delta;
        tween.Seek(tween.elapsed);
    }
    PlayLanes(end, time.delta);

    // Freed only once the list is whole again: what a callback captured may make tweens as it is destroyed.
    std::vector<std::unique_ptr<TweenState>> ended;
    for (auto& tween : tweens_) {
        if (tween->inSequence ? tween->IsDead() : !tween->IsActive()) ended.push_back(std::move(tween));
    }
    std::erase(tweens_, nullptr);
}

void Tweener::PlayLanes(std::uint64_t mark, float seconds) {
    // By index, as a lane may be added meanwhile; it has nothing to play yet.
    for (std::size_t i = 0, count = lanes_.size(); i < count; ++i) {
        if (lanes_[i].owner) lanes_[i].lane->PlayUntil(mark, seconds);
    }
}

void Tweener::SetTarget(TweenState& tween, Ref<Object> target) {
    tween.target = target;
    const std::size_t index = target.GetHandle().index;
    if (index >= byTarget_.size()) byTarget_.resize(index + 1);
    std::erase(byTarget_[index], nullptr);
    byTarget_[index].push_back(tween);
}

void Tweener::Claim(const TweenState& tween) {
    // What a tween writes is part of its owner, under which it stays listed when it is given another target.
    for (const auto& entry : byTarget_[tween.owner.GetHandle().index]) {
        TweenState* other = entry.Get();
        if (other && other != &tween && other->owner == tween.owner && other->IsActive()) other->YieldTo(tween);
    }
}

void Tweener::Collect(const Object& target, std::vector<Ref<TweenState>>& found) const {
    const Handle handle = target.GetHandle();
    if (handle.index >= byTarget_.size()) return;
    for (const auto& entry : byTarget_[handle.index]) {
        const TweenState* tween = entry.Get();
        if (tween && tween->target.GetHandle() == handle && tween->IsActive()) found.push_back(entry);
    }
}

void Tweener::KillId(std::string_view id) {
    for (const auto& tween : tweens_) {
        if (tween->id == id) tween->Kill();
    }
}

}  // namespace qs
