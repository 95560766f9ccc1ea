#pragma once

#include "engine/scene/node.h"

namespace qs {

/// A piece of debris: a box of mass 1 that falls, tumbles and bounces on the ground (y = 0) and on nothing else. While
/// it is enabled and active it moves and turns its node, from wherever that is at the next physics step.
class RigidBody : public Component {
public:
    /// The size is local to the node.
    explicit RigidBody(Vec3 size = Vec3(1)) : size_(size) {}

    /// Pushes it away from `origin` for one step, with a force that fades to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 origin, float radius);
    void AddImpulse(Vec3 impulse) { pendingImpulse_ += impulse; }
    /// An impulse about the world's axes. However large, the spin stays slow enough to be seen.
    void AddTorque(Vec3 impulse) { pendingTorque_ += impulse; }

protected:
    void OnEnable() override;
    /// What it was not yet given is forgotten, so that a body that is used again starts at rest.
    void OnDisable() override;

private:
    friend class RigidBodyWorld;

    Vec3 size_;
    Vec3 pendingImpulse_;
    Vec3 pendingTorque_;
};

}  // namespace qs
