/*
 * Gathers the pushes on a piece of debris until the rigid body world takes them in its next
 * advance, and signs the body up there when it is enabled.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/rigid_body_world.h"

namespace qs {

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius) {
    constexpr float PushSeconds = 0.02f;
    const Vec3 away = node().Position() - origin;
    // A blast at the very centre has no direction of its own, so it pushes upwards.
    const Vec3 direction = Normalized(away) == Vec3(0) ? Axis::Up : Normalized(away);
    // Halfway to the radius half the force is left: a force of 100 gives 100 * 0.02 * 0.5 = 1.
    AddImpulse(direction * force * PushSeconds * InverseLerp(radius, 0, glm::length(away)));
}

void RigidBody::OnEnable() { Slot<RigidBodyWorld>().Add(*this); }

void RigidBody::OnDisable() {
    pendingImpulse_ = {};
    pendingTorque_ = {};
}

}  // namespace qs
