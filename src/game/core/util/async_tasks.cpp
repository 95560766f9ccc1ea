/*
 * Builds delays, loops, waits and a value tween as coroutines over the engine's frame and second
 * waits. The time scale flag picks both the kind of wait and the frame time, so that each task
 * stays on one clock.
 */
#include "game/core/util/async_tasks.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/base/time.h"

namespace qs::AsyncTasks {
namespace {

Wait WaitFor(float seconds, bool ignoreTimeScale, const CancellationToken& token) {
    return ignoreTimeScale ? UnscaledSeconds(seconds, token) : Seconds(seconds, token);
}

float FrameTime(bool ignoreTimeScale) { return ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta(); }

}  // namespace

// Parameters are held by value, because the coroutine outlives the call and references to the
// caller's temporaries would dangle.
Task Delay(float seconds, std::function<void()> onDone, bool ignoreTimeScale, CancellationToken token) {
    co_await WaitFor(seconds, ignoreTimeScale, token);
    if (onDone) onDone();
}

Task DelayFrames(int frames, std::function<void()> onDone, CancellationToken token) {
    co_await Frames(frames, token);
    if (onDone) onDone();
}

Task RunUpdateLoop(std::function<void(float)> onUpdate, bool ignoreTimeScale, CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (onUpdate) onUpdate(FrameTime(ignoreTimeScale));
        co_await NextFrame(token);
    }
}

Task RunInterval(std::function<void()> onTick, float seconds, bool ignoreTimeScale, CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // A negative interval is treated as 0.
        co_await WaitFor(std::max(seconds, 0.f), ignoreTimeScale, token);
        if (onTick) onTick();
    }
}

// The token is checked first, so a cancelled wait does not call the predicate again. A predicate
// that is already true ends it without waiting a frame.
Task WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    while (!token.IsCancellationRequested() && !predicate()) co_await NextFrame(token);
}

Task WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil([predicate = std::move(predicate)] { return !predicate(); }, token);
}

Task Tween(float duration, std::function<void(float)> onValue, std::function<float(float)> ease, bool ignoreTimeScale,
           CancellationToken token) {
    if (!onValue) onValue = [](float) {};
    if (!ease) ease = Easings::InOutQuad;
    // Also keeps the division below from meeting a zero duration.
    if (duration <= 0) {
        onValue(1);
        co_return;
    }
    for (float t = 0; t < 1 && !token.IsCancellationRequested();) {
        // The clamp makes the last step exactly 1: with a duration of 0.25 and frames of 0.1, t
        // runs 0.4, 0.8, 1.
        t = std::min(1.f, t + FrameTime(ignoreTimeScale) / duration);
        onValue(ease(t));
        co_await NextFrame(token);
    }
}

}  // namespace qs::AsyncTasks
