/*
 * Lists colliders in the collision world while they are switched on, and turns its overlap queries
 * into enter, stay and exit events. A trigger compares the contacts of its last step with fresh
 * ones.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/collision_world.h"
#include "engine/physics/physics.h"

namespace qs {
namespace {

bool IsOn(Ref<Collider> collider) { return collider && collider->IsActiveAndEnabled(); }

bool Contains(const std::vector<Ref<Collider>>& list, Ref<Collider> collider) {
    return std::ranges::find(list, collider) != list.end();
}

}  // namespace

Collider::~Collider() {
    if (worldIndex_ < 0) return;
    // `Find` may give null, in which case there is no world left to leave.
    if (auto* world = Context::Current().Find<CollisionWorld>()) world->Remove(*this);
}

void Collider::SetVolume(Vec3 size, Vec3 center) {
    size_ = size;
    center_ = center;
    if (worldIndex_ >= 0) Slot<CollisionWorld>().Invalidate(*this);
}

void Collider::OnEnable() { Slot<CollisionWorld>().Add(*this); }

void Collider::OnDisable() { Slot<CollisionWorld>().Remove(*this); }

void Trigger::Awake() { Slot<PhysicsSteps>().Watch(*this); }

void Trigger::ReportContacts() {
    // With the contacts forgotten, a collider still there after switching on again counts as an
    // enter, not a stay.
    if (!IsActiveAndEnabled() || !IsOn(collider_)) return touching_.clear();

    const auto before = std::exchange(touching_, Slot<CollisionWorld>().Touching(*collider_));
    // With A and B before, and B and C now, A exits first; then B stays and C enters, in the
    // query's order.
    for (const auto& other : before) {
        if (!Contains(touching_, other)) Report(OnTriggerExit, other);
    }
    for (const auto& other : touching_) Report(Contains(before, other) ? OnTriggerStay : OnTriggerEnter, other);
}

void Trigger::Report(const Event<Collider&>& event, Ref<Collider> other) const {
    // An earlier report of this step may have switched either side off.
    if (IsOn(collider_) && IsOn(other)) event.Invoke(*other);
}

}  // namespace qs
