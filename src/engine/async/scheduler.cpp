/*
 * Starts routines, wakes them when their waits are over and frees them once they end. Ending only
 * sets a mark or follows from the owner's death; the coroutine frame lives on until `FreeEnded`.
 */
#include "engine/async/scheduler.h"

#include "engine/base/log.h"

namespace qs {
namespace {

std::string PlaceOf(const detail::RoutineState& routine) {
    const Object* owner = routine.owner.Get();
    return owner ? "a routine of " + owner->Describe() : "a routine";
}

void Report(const detail::RoutineState& routine, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        // An ordinary end.
    } catch (...) {
        Log::CurrentException(PlaceOf(routine));
    }
}

// Asking the wait runs a condition, which may itself stop the routine or end its owner, hence the
// second check. A condition that throws ends the routine.
void Wake(detail::RoutineState& routine, RoutinePhase phase) {
    try {
        if (routine.HasEnded() || !routine.wait->IsOver(phase) || routine.HasEnded()) return;
    } catch (...) {
        Report(routine, std::current_exception());
        routine.ended = true;
        return;
    }
    routine.sleeper.resume();
}

}  // namespace

// An awaited task hands control straight to its caller, which rethrows the error in
// `await_resume`. With no caller, or in an ended routine, nobody is left to take the error, so it
// is reported here.
std::coroutine_handle<> detail::PromiseBase::Next() noexcept {
    if (caller && !routine->HasEnded()) return caller;
    if (error) Report(*routine, error);
    routine->ended = true;
    return std::noop_coroutine();
}

void Scheduler::Run(RoutinePhase phase) {
    // By index, as waking one may start others; those have just run and wait for the next pass.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) Wake(*routines_[i], phase);
    FreeEnded();
}

void Scheduler::FreeEnded() {
    // Freeing a frame runs destructors, which may start routines too.
    std::vector<std::shared_ptr<detail::RoutineState>> ended;
    for (auto& routine : routines_) {
        if (routine->HasEnded()) ended.push_back(std::move(routine));
    }
    // The moved pointers left nulls. These go before `ended` is destroyed on return, so a
    // destructor that starts a routine adds to a list that is no longer being walked.
    std::erase(routines_, nullptr);
}

Routine StartTask(Ref<Object> owner, Task task) {
    Routine routine;
    if (!owner) return routine;
    const auto state = std::make_shared<detail::RoutineState>();
    task.frame_.promise().routine = state.get();
    state->owner = owner;
    // The state now owns the frame, so the task's destructor leaves it alone.
    state->root = std::exchange(task.frame_, {});
    // Listed before its first step, the routine stands ahead of those that this step starts.
    Slot<Scheduler>().Add(state);
    state->root.resume();
    routine.state_ = state;
    return routine;
}

bool Routine::IsRunning() const {
    const auto state = state_.lock();
    return state && !state->HasEnded();
}

// A mere mark, so a routine can stop itself while its frame is still running.
void Routine::Stop() const {
    if (const auto state = state_.lock()) state->ended = true;
}

}  // namespace qs
