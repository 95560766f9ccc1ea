#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <variant>

#include "engine/async/wait.h"

namespace qs {

/// Lets a routine await a result that a callback delivers. Copies share one result, and the first one given counts.
template <class T = std::monostate>
class CompletionSource {
public:
    bool IsCompleted() const { return state_->value || state_->error; }

    void SetResult(T value = {}) const {
        if (!IsCompleted()) state_->value.emplace(std::move(value));
    }
    template <class Error>
    void SetError(Error error) const {
        if (!IsCompleted()) state_->error = std::make_exception_ptr(std::move(error));
    }

    TaskOf<T> Result(CancellationToken token = {}) const { return Await(*this, std::move(token)); }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
    };

    static TaskOf<T> Await(CompletionSource source, CancellationToken token) {
        co_await Until([&] { return source.IsCompleted(); }, token);
        if (source.state_->error) std::rethrow_exception(source.state_->error);
        co_return *source.state_->value;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace qs
