#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/object.h"

namespace qs {

class Wait;

namespace detail {

/// One started task with the tasks it awaits: where it sleeps, and what for.
struct RoutineState {
    ~RoutineState() { Release(); }
    bool HasEnded() const { return ended || !owner; }
    void Release() {
        if (root) std::exchange(root, {}).destroy();
    }

    Ref<Object> owner;
    std::coroutine_handle<> root;
    std::coroutine_handle<> sleeper;
    Wait* wait = nullptr;  // lives in the sleeper's frame
    bool ended = false;
};

struct PromiseBase {
    struct Finish {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return promise.Next(); }
        void await_resume() const noexcept {}
        PromiseBase& promise;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    Finish final_suspend() noexcept { return {*this}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
    /// What runs once this task has finished.
    std::coroutine_handle<> Next() noexcept;

    RoutineState* routine = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() const {}
    void Take() const {}
};

}  // namespace detail

class Routine;

/// A coroutine with a result. It does nothing until it is awaited, or started with an owner (`StartRoutine`,
/// `StartTask`). Its errors go to whoever awaits it. Give it its parameters by value.
template <class T>
class [[nodiscard("await it, or start it with StartRoutine or StartTask")]] TaskOf {
public:
    struct promise_type : detail::PromiseResult<T> {
        TaskOf get_return_object() { return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    TaskOf(TaskOf&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~TaskOf() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        promise_type& promise = frame_.promise();
        promise.routine = caller.promise().routine;
        promise.caller = caller;
        if (promise.routine->HasEnded()) return std::noop_coroutine();
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        return frame_.promise().Take();
    }

private:
    friend Routine StartTask(Ref<Object> owner, TaskOf<void> task);

    explicit TaskOf(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Task = TaskOf<void>;

/// A started task, to stop it or to wait for it. Dropping it lets the task run on.
class Routine {
public:
    Routine() = default;
    bool IsRunning() const;
    /// Nothing of it runs past its next `co_await`.
    void Stop() const;

private:
    friend Routine StartTask(Ref<Object> owner, Task task);

    std::weak_ptr<detail::RoutineState> state_;
};

/// Runs a task at once, up to its first wait, and on from there until it or its owner ends. An error is logged.
Routine StartTask(Ref<Object> owner, Task task);

/// Turns a coroutine lambda into a task that keeps its captures alive. Never call such a lambda yourself.
template <std::invocable Function>
Task AsTask(Function function) {
    co_await function();
}

template <std::invocable Function>
Routine StartTask(Ref<Object> owner, Function function) {
    return StartTask(owner, AsTask(std::move(function)));
}

}  // namespace qs
