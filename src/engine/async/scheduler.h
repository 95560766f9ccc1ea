#pragma once

#include <memory>
#include <vector>

#include "engine/async/wait.h"

namespace qs {

/// Keeps the started routines and wakes them, in starting order.
class Scheduler {
public:
    void Add(std::shared_ptr<detail::RoutineState> routine) { routines_.push_back(std::move(routine)); }

    /// Lets each routine whose wait is over go on to its next one, and frees those that have ended.
    void Run(RoutinePhase phase);
    /// Unwinds the routines that have ended. Their locals may still use their owners, so those are freed after it.
    void FreeEnded();

private:
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace qs
