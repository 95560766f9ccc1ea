#pragma once

#include <memory>

#include "engine/async/task.h"
#include "engine/base/object.h"

namespace qs {

class Node;

/// A behaviour on a node. Override the callbacks you need; an error that escapes one is logged.
///
/// `Awake` and `OnEnable` run when it is first active: after the whole scene or template it belongs to is built, or,
/// when it is added to a live node on its own, at once. `Start` follows before its first `Update`.
class Component : public Object {
public:
    Component();
    /// A copy is on no node yet; see `CopyTo`.
    Component(const Component& other);
    ~Component() override;

    /// The node that it is on. Not yet there in the constructor.
    Node& node() const { return *node_; }
    bool IsAttached() const { return node_ != nullptr; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }

    /// Removes it from its node.
    void Destroy();

    /// Runs a task until it ends, the node is deactivated or this component is destroyed. For one that survives
    /// deactivation, use `StartTask(this, ...)`.
    Routine StartRoutine(Task task);
    template <std::invocable Function>
    Routine StartRoutine(Function function) {
        return StartRoutine(AsTask(std::move(function)));
    }
    void StopAllRoutines();

    std::string Describe() const override;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. A killed game calls nothing, so release resources in the destructor.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Adds a copy of itself to a clone of its node. Only what is seen does; behaviour stays with the original.
    virtual void CopyTo(Node& /*clone*/) const {}

private:
    friend class Node;
    friend class Scene;

    // A component that overrides neither is called once and then left out of the frame loop.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }

    /// Wakes, enables or disables it to match its own and its node's state.
    void Refresh();
    void Call(void (Component::*callback)());
    void NotifyDestroyed();

    Node* node_ = nullptr;
    std::unique_ptr<Object> routineOwner_;
    bool enabled_ = true;
    bool underConstruction_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool running_ = false;
    bool destroyed_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
    bool inUpdateList_ = false;
    bool inLateUpdateList_ = false;
};

}  // namespace qs
