#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rigid_body.h"

namespace qs {

/// Simulates the rigid bodies. It costs nothing while there are none.
class RigidBodyWorld {
public:
    RigidBodyWorld();
    ~RigidBodyWorld();

    /// The body leaves by itself once it is disabled or destroyed.
    void Add(RigidBody& body);
    void Advance(float seconds);

private:
    struct Simulation;
    struct Piece;

    std::unique_ptr<Simulation> simulation_;
    std::vector<Ref<RigidBody>> arrivals_;
    std::vector<std::unique_ptr<Piece>> pieces_;
};

}  // namespace qs
