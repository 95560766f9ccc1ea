#pragma once

#include <limits>
#include <memory>
#include <stdexcept>

namespace qs {

/// Thrown by a wait whose token is cancelled. A routine that it escapes ends quietly.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("cancelled") {}
};

/// Tells work that it is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

private:
    friend class CancellationSource;

    std::shared_ptr<double> cancelledFrom_;  // real time
};

/// Hands out tokens and cancels them.
class CancellationSource {
public:
    CancellationSource();

    const CancellationToken& Token() const { return token_; }
    bool IsCancellationRequested() const { return token_.IsCancellationRequested(); }
    void Cancel();
    /// Counts real time.
    /// Nothing in the game cancels on a timer yet; tests do.
    void CancelAfter(float seconds);

private:
    CancellationToken token_;
};

}  // namespace qs
