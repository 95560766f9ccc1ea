#pragma once

#include <functional>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/tween/ease.h"

// A small kit of cancellable delays, loops, waits and a value tween, kept for tools and tests; nothing in the
// game calls it: the game's own code waits with `Tween::After`, `Tween::Delay` and routines.
namespace qs {
namespace Easings {
constexpr float Linear(float t) { return t; }
inline float InOutQuad(float t) { return EvaluateEase(Ease::InOutQuad, t); }
}  // namespace Easings

/// Delays and loops that a token ends. An empty action is skipped.
namespace AsyncTasks {

Task Delay(float seconds, std::function<void()> onDone, bool ignoreTimeScale = false, CancellationToken token = {});
/// Nothing in the game waits frames this way yet.
Task DelayFrames(int frames, std::function<void()> onDone, CancellationToken token = {});

/// Passes the frame's time at once, and then every frame.
Task RunUpdateLoop(std::function<void(float)> onUpdate, bool ignoreTimeScale = false, CancellationToken token = {});
/// The first tick comes after one interval.
Task RunInterval(std::function<void()> onTick, float seconds, bool ignoreTimeScale = false,
                 CancellationToken token = {});

Task WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
/// The mirror of `WaitUntil`; nothing in the game calls it yet.
Task WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

/// Passes an eased value every frame, from the first step above 0 up to 1. The default ease is `Easings::InOutQuad`.
Task Tween(float duration, std::function<void(float)> onValue, std::function<float(float)> ease = {},
           bool ignoreTimeScale = false, CancellationToken token = {});

template <class Receiver>
concept IUpdateReceiver = requires(Receiver& receiver) { receiver.OnUpdate(0.f); };
template <class Receiver>
concept ITickReceiver = requires(Receiver& receiver) { receiver.OnTick(); };

template <IUpdateReceiver Receiver>
Task RunUpdateLoop(Ref<Receiver> receiver, bool ignoreTimeScale = false, CancellationToken token = {}) {
    return RunUpdateLoop([receiver](float delta) { receiver->OnUpdate(delta); }, ignoreTimeScale, token);
}
template <ITickReceiver Receiver>
Task RunInterval(Ref<Receiver> receiver, float seconds, bool ignoreTimeScale = false, CancellationToken token = {}) {
    return RunInterval([receiver] { receiver->OnTick(); }, seconds, ignoreTimeScale, token);
}

}  // namespace AsyncTasks

/// Lets a task run on for as long as its owner lives. A cancellation ends it quietly; any other error is logged.
/// Nothing in the game calls it yet: features start their routines on their components; tests use it.
inline void ForgetSafe(Ref<Object> owner, Task task) { StartTask(owner, std::move(task)); }

}  // namespace qs
