#pragma once

#include <coroutine>
#include <functional>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace qs {

/// The two places in a frame where routines go on.
enum class RoutinePhase { AfterUpdate, EndOfFrame };

/// Something that a routine can `co_await`: a condition that is asked at once, and then once a frame.
class [[nodiscard("co_await it")]] Wait {
public:
    explicit Wait(std::function<bool()> isOver, CancellationToken token = {},
                  RoutinePhase phase = RoutinePhase::AfterUpdate);
    Wait(Wait&&) noexcept;
    ~Wait();

    bool IsOver(RoutinePhase phase) const;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> sleeper) {
        return Sleep(*sleeper.promise().routine, sleeper);
    }
    void await_resume() const { token_.ThrowIfCancellationRequested(); }

private:
    bool Sleep(detail::RoutineState& routine, std::coroutine_handle<> sleeper);

    std::function<bool()> isOver_;
    CancellationToken token_;
    RoutinePhase phase_;
};

/// Game time. Every timed wait lasts until the next frame at least.
Wait Seconds(float seconds, CancellationToken token = {});
/// Game time that ignores the time scale.
Wait UnscaledSeconds(float seconds, CancellationToken token = {});
Wait RealSeconds(float seconds, CancellationToken token = {});
Wait Frames(int frames, CancellationToken token = {});
Wait NextFrame(CancellationToken token = {});
/// After this frame's `LateUpdate`, before it is drawn.
Wait EndOfFrame();
/// Goes on at once when the condition holds already.
Wait Until(std::function<bool()> condition, CancellationToken token = {});

/// Waits until a routine has ended or been stopped.
Wait operator co_await(Routine routine);

}  // namespace qs
