/*
 * Turns a time into a loop and a place within it, writes the value for that and runs the
 * callbacks. `Seek` moves the tween from waiting through started to finished and notifies at each
 * stage, while `Pose` and `Settle` only write. `Rewind` makes it ready to begin again.
 */
#include "engine/tween/tween_state.h"

#include "engine/tween/tweener.h"

namespace qs::detail {

bool TweenState::IsDead() const { return killed_ || !owner || (inSequence && (!sequence || sequence->IsDead())); }

TweenState::Position TweenState::PositionAt(double time) const {
    const double played = std::max(time - delay, 0.0);
    const int lastLoop = std::max(loops, 1) - 1;
    // Tested before the division, which a zero duration would break. With 0.5 seconds, 3 loops and
    // no delay, a time of 0.75 gives loop 1 at 0.5, and 1.5 gives loop 2 at 1, not loop 3 at 0.
    if (duration <= 0 || (loops > 0 && played + EndSlack >= double{duration} * loops)) return {lastLoop, 1, true};
    const double loop = std::floor(played / duration);
    return {SaturateToInt(loop), static_cast<float>(played / duration - loop), false};
}

void TweenState::Seek(double time) {
    if (!IsActive() || time + EndSlack < delay) return;
    if (!started_) Begin();
    // The start callback may have killed it or destroyed its owner.
    if (!IsActive()) return;

    const Position position = PositionAt(time);
    const bool loopEnded = std::exchange(loop_, position.loop) != position.loop;
    // Marked before any callback runs, so that completing it from one does not complete it twice.
    finished_ = position.atEnd;
    Play(position.loop, position.time);
    if (!IsDead()) Notify(Tween::Moment::Update);
    if ((loopEnded || position.atEnd) && !IsDead()) Notify(Tween::Moment::LoopEnd);
    if (position.atEnd && !IsDead()) Notify(Tween::Moment::Complete);
}

void TweenState::Pose(double time) {
    if (!hasStartValue_ || IsDead()) return;
    const Position position = PositionAt(time);
    Show(position.loop, position.time);
}

void TweenState::Show(int loop, float time) {
    if (IsBackwards(loop)) time = 1 - time;
    const float eased = curve.keys.empty() ? EvaluateEase(ease, time, overshoot) : curve.Evaluate(time);
    Write(loopType == Loop::Incremental ? static_cast<float>(loop) + eased : eased, time);
}

void TweenState::Begin() {
    started_ = true;
    // Comes before `ReadStart`, so that whatever older tweens write as they yield is in place when
    // the start value is read.
    if (channels != 0) Slot<Tweener>().Claim(*this);
    if (!std::exchange(hasStartValue_, true)) ReadStart();
    Notify(Tween::Moment::Start);
}

void TweenState::Rewind() {
    loop_ = 0;
    started_ = false;
    finished_ = false;
}

void TweenState::Settle() {
    if (loops > 0) return Pose(Length());
    if (hasStartValue_) Show(0, 0);
}

void TweenState::Complete() {
    if (!IsActive()) return;
    if (loops > 0) return Seek(Length() + 1.0);
    Settle();
    Kill();
}

void TweenState::YieldTo(const TweenState& newer) {
    if (!started_ || property != newer.property || (channels & newer.channels) == 0) return;
    // Must settle while it still holds its channels, as a field's `Write` skips cleared ones.
    if (newer.swings && (swings || canSkip)) Settle();
    // Within one sequence the order of writing decides, and a loop needs the channels again.
    if (!inSequence || sequence != newer.sequence) channels &= ~newer.channels;
}

}  // namespace qs::detail
