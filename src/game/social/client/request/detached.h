#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "engine/async/wait.h"
#include "services/publisher/json_post.h"

namespace qs::social {
namespace detached {

template <class T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
};

template <class T>
Task Run(TaskOf<T> task, std::shared_ptr<Outcome<T>> outcome) {
    try {
        outcome->value = co_await task;
    } catch (...) {
        outcome->error = std::current_exception();
    }
}

template <class T>
TaskOf<T> Await(Routine routine, std::shared_ptr<Outcome<T>> outcome) {
    co_await routine;
    if (outcome->error) std::rethrow_exception(outcome->error);
    co_return std::move(outcome->value.value());
}

}  // namespace detached

/// Starts a task now and runs it to its end, even if whoever awaits the result ends with a scene.
template <class T>
TaskOf<T> Detached(TaskOf<T> task) {
    const auto outcome = std::make_shared<detached::Outcome<T>>();
    return detached::Await(StartTask(PublisherCore(), detached::Run(std::move(task), outcome)), outcome);
}

}  // namespace qs::social
