/*
 * Builds the waits that routines sleep on, each a condition with a token and a phase. `Sleep` asks
 * the condition once and otherwise leaves the wait with the routine, for the scheduler to ask
 * again.
 */
#include "engine/async/wait.h"

#include "engine/base/time.h"

namespace qs {
namespace {

/// Frame times add up with rounding errors; without this a wait of whole frames would often last one more.
constexpr double Slack = 1e-5;

// The time runs from the making of the wait. Half a second begun at 2.0 is due at 2.49999. The
// frame check makes even zero seconds last until a later frame.
Wait Lasting(double FrameTime::* clock, float seconds, CancellationToken token) {
    const FrameTime& time = Slot<FrameTime>();
    const double due = time.*clock + seconds - Slack;
    return Wait([&time, clock, due, begun = time.frame] { return time.frame > begun && time.*clock >= due; },
                std::move(token));
}

}  // namespace

Wait::Wait(std::function<bool()> isOver, CancellationToken token, RoutinePhase phase)
    : isOver_(std::move(isOver)), token_(std::move(token)), phase_(phase) {}
Wait::Wait(Wait&&) noexcept = default;
Wait::~Wait() = default;

// A cancelled wait counts as over, so that the routine wakes and `await_resume` can throw.
bool Wait::IsOver(RoutinePhase phase) const {
    return phase == phase_ && (token_.IsCancellationRequested() || isOver_());
}

bool Wait::Sleep(detail::RoutineState& routine, std::coroutine_handle<> sleeper) {
    // False resumes the routine without a pause. Asking for `AfterUpdate` means that an
    // `EndOfFrame` wait always sleeps first, though its condition is always true.
    if (!routine.HasEnded() && IsOver(RoutinePhase::AfterUpdate)) return false;
    routine.sleeper = sleeper;
    routine.wait = this;
    return true;
}

Wait Seconds(float seconds, CancellationToken token) { return Lasting(&FrameTime::now, seconds, std::move(token)); }

Wait UnscaledSeconds(float seconds, CancellationToken token) {
    return Lasting(&FrameTime::unscaledNow, seconds, std::move(token));
}

Wait RealSeconds(float seconds, CancellationToken token) {
    return Lasting(&FrameTime::realNow, seconds, std::move(token));
}

Wait Frames(int frames, CancellationToken token) {
    // In frame 10, two frames are over from frame 12 on.
    return Wait([due = Time::Frame() + frames] { return Time::Frame() >= due; }, std::move(token));
}

Wait NextFrame(CancellationToken token) { return Frames(1, std::move(token)); }

Wait EndOfFrame() {
    return Wait([] { return true; }, {}, RoutinePhase::EndOfFrame);
}

Wait Until(std::function<bool()> condition, CancellationToken token) {
    return Wait(std::move(condition), std::move(token));
}

// An error of the awaited routine is not passed on here, and an empty `Routine` counts as ended.
Wait operator co_await(Routine routine) {
    return Until([routine] { return !routine.IsRunning(); });
}

}  // namespace qs
