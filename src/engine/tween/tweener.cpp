#include "engine/tween/tweener.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/tween/timer_queue.h"

namespace qs {

using detail::TweenState;

namespace detail {

/// Timers that cost little each, for the thousands that a storm of shots sets. One may call its action several times,
/// each as a timer of its own made at the same moment would.
class TimerLane final : public Object, public TweenLane {
public:
    explicit TimerLane(const double& clock) : clock_(clock) {}

    void Add(std::uint64_t mark, float first, float gap, int count, Callback<> action) {
        if (count > 0) waiting_.Add(mark, clock_, first, {std::move(action), first, gap, 0, count});
    }

    std::uint64_t BeginFrame(float) override {
        due_.clear();
        next_ = 0;
        waiting_.TakeDue(clock_, due_);
        return NextDue();
    }

    std::uint64_t PlayUntil(std::uint64_t mark) override {
        while (next_ < due_.size() && due_[next_].mark < mark) {
            // Moved out first: the action may add timers.
            auto [timerMark, start, timer] = std::move(due_[next_++]);
            for (;;) {
                timer.action();
                if (!timer.action || ++timer.done == timer.count) break;
                // Those of one timer come one after another in the order of making, as nothing was made between.
                const float seconds = timer.At(timer.done);
                if (clock_ - start + EndSlack < seconds) {
                    waiting_.Add(timerMark, start, seconds, std::move(timer));
                    break;
                }
            }
        }
        return NextDue();
    }

private:
    struct Timer {
        Callback<> action;
        float first = 0;
        float gap = 0;
        int done = 0;
        int count = 0;

        float At(int call) const { return first + gap * static_cast<float>(call); }
    };

    std::uint64_t NextDue() const { return next_ < due_.size() ? due_[next_].mark : NothingDue; }

    const double& clock_;
    TimerQueue<Timer> waiting_;
    std::vector<TimerQueue<Timer>::Due> due_;
    std::size_t next_ = 0;
};

}  // namespace detail

Tweener::Tweener() : timers_(std::make_unique<detail::TimerLane>(clock_)) { AddLane(*timers_, *timers_); }

Tweener::~Tweener() = default;

void Tweener::AfterEach(std::uint64_t mark, float first, float gap, int count, Callback<> action) {
    timers_->Add(mark, first, gap, count, std::move(action));
}

Tween Tweener::Add(std::unique_ptr<TweenState> tween) {
    tween->mark = Mark();
    if (tween->target) SetTarget(*tween, tween->target);
    return Tween(tweens_.emplace_back(std::move(tween)).get());
}

void Tweener::Update() {
    const FrameTime& time = Slot<FrameTime>();
    clock_ += time.delta;
    std::erase_if(lanes_, [](const Lane& lane) { return !lane.owner; });
    lanesDue_ = TweenLane::NothingDue;
    for (Lane& lane : lanes_) lanesDue_ = std::min(lanesDue_, lane.nextDue = lane.lane->BeginFrame(time.delta));
    // By index, as callbacks make new tweens; those begin in the next frame.
    const std::uint64_t end = nextMark_;
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (lanesDue_ < tween.mark) PlayLanes(tween.mark);
        if (tween.inSequence) continue;
        tween.elapsed += tween.unscaled ? time.unscaledDelta : time.delta;
        tween.Seek(tween.elapsed);
    }
    PlayLanes(end);

    // Freed only once the list is whole again: what a callback captured may make tweens as it is destroyed.
    std::vector<std::unique_ptr<TweenState>> ended;
    for (auto& tween : tweens_) {
        if (tween->inSequence ? tween->IsDead() : !tween->IsActive()) ended.push_back(std::move(tween));
    }
    std::erase(tweens_, nullptr);
}

void Tweener::PlayLanes(std::uint64_t mark) {
    // The lane with the earliest due plays up to what another has due, and so on, so that all play in the order of
    // making. By index, as a lane may be added meanwhile; it has nothing due yet.
    while (lanesDue_ < mark && !lanes_.empty()) {
        std::size_t first = 0;
        std::uint64_t second = TweenLane::NothingDue;
        for (std::size_t i = 0; i < lanes_.size(); ++i) {
            if (!lanes_[i].owner) lanes_[i].nextDue = TweenLane::NothingDue;
            if (lanes_[i].nextDue < lanes_[first].nextDue) {
                second = std::min(second, lanes_[first].nextDue);
                first = i;
            } else if (i != first) {
                second = std::min(second, lanes_[i].nextDue);
            }
        }
        if (lanes_[first].nextDue >= mark) break;
        const std::uint64_t nextDue = lanes_[first].lane->PlayUntil(std::min(mark, second));
        lanes_[first].nextDue = nextDue;
        lanesDue_ = std::min(nextDue, second);
    }
}

void Tweener::SetTarget(TweenState& tween, Ref<Object> target) {
    tween.target = target;
    const std::size_t index = target.GetHandle().index;
    if (index >= byTarget_.size()) byTarget_.resize(index + 1);
    // Those that have ended can no longer give way or be found.
    std::erase_if(byTarget_[index], [](const Ref<TweenState>& entry) {
        const TweenState* listed = entry.Get();
        return !listed || listed->IsDead();
    });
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
