#pragma once

#include <optional>

#include "engine/async/cancellation.h"
#include "engine/base/date_time.h"

namespace qs {

/// Owns the cancellation of some tasks, and cancels them when it ends. It goes with `AsyncTasks`; nothing in the
/// game uses it yet.
class AsyncScope {
public:
    AsyncScope() = default;
    AsyncScope(const AsyncScope&) = delete;
    AsyncScope& operator=(const AsyncScope&) = delete;
    ~AsyncScope() { CancelAndDispose(); }

    /// Once disposed, a token that is never cancelled.
    CancellationToken Token() const { return source_ ? source_->Token() : CancellationToken(); }
    bool IsDisposed() const { return !source_; }

    void Cancel() {
        if (source_) source_->Cancel();
    }
    void CancelAfter(TimeSpan timeout) {
        if (source_) source_->CancelAfter(static_cast<float>(timeout.TotalSeconds()));
    }
    void CancelAndDispose() {
        Cancel();
        source_.reset();
    }

private:
    std::optional<CancellationSource> source_{std::in_place};
};

}  // namespace qs
