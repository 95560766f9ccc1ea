/*
 * A source and its tokens share one number, the real time from which they count as cancelled.
 */
#include "engine/async/cancellation.h"

#include "engine/base/time.h"

namespace qs {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

}  // namespace

// A default token has no such number.
bool CancellationToken::IsCancellationRequested() const { return cancelledFrom_ && Time::RealNow() >= *cancelledFrom_; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw Cancelled();
}

CancellationSource::CancellationSource() { token_.cancelledFrom_ = std::make_shared<double>(Never); }

// Minus infinity lies before any clock reading.
void CancellationSource::Cancel() { *token_.cancelledFrom_ = -Never; }

void CancellationSource::CancelAfter(float seconds) {
    // What is cancelled stays so; a deadline still ahead is replaced.
    if (!IsCancellationRequested()) *token_.cancelledFrom_ = Time::RealNow() + seconds;
}

}  // namespace qs
