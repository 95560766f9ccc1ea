/*
 * Runs a component's life cycle. Changes set a flag and then call `Refresh`, which compares what
 * should run with what does and makes the callbacks that are due. `Awake` comes once, before the
 * first `OnEnable`, and `OnDestroy` follows only if the component ever woke.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace qs {
namespace {

/// Stands in as the owner of a component's routines, so that dropping it stops them all.
class RoutineOwner final : public Object {
public:
    explicit RoutineOwner(const Component& component) : component_(component) {}
    std::string Describe() const override { return component_.Describe(); }

private:
    const Component& component_;
};

}  // namespace

Component::Component() = default;
// A copy takes over only the enabled flag; it has no node or routines and has not woken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (node_) Refresh();
}

void Component::Destroy() {
    if (destroyed_) return;
    NotifyDestroyed();
    node_->Detach(*this);
}

Routine Component::StartRoutine(Task task) {
    if (destroyed_) return {};
    if (!routineOwner_) routineOwner_ = std::make_unique<RoutineOwner>(*this);
    return StartTask(*routineOwner_, std::move(task));
}

void Component::StopAllRoutines() { routineOwner_.reset(); }

std::string Component::Describe() const { return Object::Describe() + (node_ ? " on " + node_->Path() : ""); }

void Component::Refresh() {
    if (underConstruction_) return;
    if (!awake_ && !destroyed_ && node_->IsActive()) {
        awake_ = true;
        Call(&Component::Awake);
    }
    // Worked out after `Awake`, which may itself have disabled or destroyed the component.
    const bool shouldRun = awake_ && enabled_ && !destroyed_ && node_->IsActive();
    if (shouldRun == running_) return;
    // Set before the callback, so that a nested refresh does not repeat it.
    running_ = shouldRun;
    if (running_) Slot<Scene>().Enlist(*this);
    Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        Log::CurrentException(Describe());
    }
}

void Component::NotifyDestroyed() {
    if (destroyed_) return;
    // Set first, so that the refresh below switches a running component off: `OnDisable` comes
    // before `OnDestroy`, and no new routine can start.
    destroyed_ = true;
    StopAllRoutines();
    Refresh();
    if (awake_) Call(&Component::OnDestroy);
}

}  // namespace qs
