/*
 * Plays tweens at set offsets on one shared clock. A `Sequence` handle places them in a
 * `Timeline`, itself a tween held by the `Tweener`, and `Play` passes each step on as a `Seek` of
 * the entries, or as a `Pose` when a yoyo loop runs backwards. `Place` measures a tween once, so
 * its delay and loops must be set before it is added.
 */
#include "engine/tween/tweener.h"

namespace qs {

using detail::TweenState;

namespace {

class Timeline final : public TweenState {
public:
    explicit Timeline(Ref<Object> timelineOwner) : TweenState(timelineOwner, 0) {}

    void Place(float at, TweenState* tween) {
        if (!tween) return;
        tween->inSequence = true;
        tween->sequence = this;
        if (tween->loops < 0) tween->loops = 1;
        // Entries with equal starts keep the order in which they were placed, since the upper
        // bound lies behind them.
        entries_.insert(std::ranges::upper_bound(entries_, at, {}, &Entry::at), {at, tween});
        duration = std::max(duration, at + tween->Length());
    }

    void Rewind() override {
        TweenState::Rewind();
        RewindEntries();
        loop_ = 0;
    }

    float lastAppend = 0;

private:
    struct Entry {
        float at;
        Ref<TweenState> tween;
    };

    void Play(int loop, float time) override {
        if (loop != loop_) {
            // A step may land beyond the loop's end, so a forward loop first plays out its
            // remaining entries and callbacks; only then are they rewound for the next.
            if (!IsBackwards(loop_)) SeekEntries(duration);
            if (!IsBackwards(loop)) RewindEntries();
            loop_ = loop;
        }
        if (IsBackwards(loop)) return Show(loop, time);
        SeekEntries(time < 1 ? time * duration : duration + 1);
    }

    /// Backwards, and without callbacks: later entries first, so that earlier ones have the last word.
    void Write(float, float time) override {
        const float now = time * duration;
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
            if (entry->tween && now <= entry->at + entry->tween->Length() && entry->tween->duration > 0) {
                entry->tween->Pose(now - entry->at);
            }
        }
    }

    void SeekEntries(float now) {
        // By index, because a callback run by `Seek` may insert into this sequence and move the
        // vector's storage.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (TweenState* tween = entries_[i].tween.Get()) tween->Seek(now - entries_[i].at);
        }
    }

    void RewindEntries() {
        for (const Entry& entry : entries_) {
            if (entry.tween) entry.tween->Rewind();
        }
    }

    std::vector<Entry> entries_;  // by start
    int loop_ = 0;
};

Timeline* TimelineOf(TweenState* state) { return static_cast<Timeline*>(state); }

}  // namespace

Sequence::Sequence(Ref<Object> owner) : Tween(Slot<Tweener>().Add(std::make_unique<Timeline>(owner))) {}

Sequence Sequence::Append(Tween tween) const {
    if (Timeline* timeline = TimelineOf(State())) timeline->lastAppend = timeline->duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const { return Insert(State() ? TimelineOf(State())->lastAppend : 0, tween); }

Sequence Sequence::Insert(float at, Tween tween) const {
    if (Timeline* timeline = TimelineOf(State())) {
        timeline->Place(at, tween.State());
    } else {
        // With no timeline to drive it, the tween would otherwise run by itself.
        tween.Kill();
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (Timeline* timeline = TimelineOf(State())) {
        // With 2 seconds so far, an interval of 1 leaves `lastAppend` at 2 and `duration` at 3: a
        // `Join` then starts with the interval, an `Append` after it.
        timeline->lastAppend = timeline->duration;
        timeline->duration += std::max(seconds, 0.f);
    }
    return *this;
}

float Sequence::Duration() const { return State() ? State()->duration : 0; }

}  // namespace qs
