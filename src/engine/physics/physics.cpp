/*
 * Hands ray and sphere questions to the collision world and turns frame time into fixed steps. An
 * advance first makes moved colliders count where they now stand, then lets the triggers report
 * once a step, and last passes the whole frame's seconds to the rigid bodies, which do their own
 * stepping.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collision_world.h"
#include "engine/physics/rigid_body_world.h"

namespace qs {

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    direction = Normalized(direction);
    // Negated so that a NaN length is turned away as well.
    if (!(length > 0) || direction == Vec3(0)) return std::nullopt;
    return Slot<CollisionWorld>().CastNearest(origin, direction, length, mask);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask,
                                           const std::function<bool(const Collider&)>& accepts) {
    direction = Normalized(direction);
    if (!(length > 0) || direction == Vec3(0)) return std::nullopt;
    return Slot<CollisionWorld>().CastNearest(origin, direction, length, mask, accepts);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    direction = Normalized(direction);
    if (!(length > 0) || direction == Vec3(0)) return {};
    return Slot<CollisionWorld>().Cast(origin, direction, length, mask);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    return Slot<CollisionWorld>().InSphere(center, radius, mask);
}

void Physics::SyncTransforms() { Slot<CollisionWorld>().ExpectMovement(); }

std::int64_t Physics::StepCount() { return Slot<PhysicsSteps>().StepCount(); }

void PhysicsSteps::Advance(float seconds) {
    Physics::SyncTransforms();
    std::erase_if(triggers_, [](Ref<Trigger> trigger) { return !trigger; });

    // Rounding to the nearest step keeps frames of about one step from alternating between none and two.
    for (unspent_ += seconds; unspent_ > StepSeconds / 2; unspent_ -= StepSeconds) {
        // After the loop at most half a step is unspent, and it may be negative: 0.03 s gives two
        // steps and leaves about -0.0033 s, which the next frame makes up.
        ++stepCount_;
        // Indexed, with the count read anew and each reference checked, because a report may add
        // triggers or destroy others.
        for (int i = 0; i < Count(triggers_); ++i) {
            if (Trigger* trigger = triggers_[i].Get()) trigger->ReportContacts();
        }
    }
    if (auto* bodies = Context::Current().Find<RigidBodyWorld>()) bodies->Advance(seconds);
}

}  // namespace qs
