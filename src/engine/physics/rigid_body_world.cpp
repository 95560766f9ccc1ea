#include "engine/physics/rigid_body_world.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"

namespace qs {
namespace {

constexpr float Gravity = 20;  // stronger than on earth: debris of this size would seem to float
constexpr float MaxSpin = 10;  // radians a second
constexpr float Bounciness = 0.35f;
constexpr float MinHalfSize = 0.05f;
constexpr int MaxStepsPerFrame = 4;
constexpr int GroundGroup = 1;
constexpr int PieceGroup = 2;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

btVector3 InertiaOf(const btCollisionShape& shape) {
    btVector3 inertia;
    shape.calculateLocalInertia(1, inertia);
    return inertia;
}

}  // namespace

struct RigidBodyWorld::Simulation {
    Simulation() {
        world.setGravity({0, -Gravity, 0});
        // Only the bounds of what moves are placed anew; the ground and resting pieces keep theirs.
        world.setForceUpdateAllAabbs(false);
        ground.setRestitution(1);
        ground.setFriction(1);
        world.addRigidBody(&ground, GroundGroup, PieceGroup);
    }

    btStaticPlaneShape plane{{0, 1, 0}, 0};
    btRigidBody ground{0, nullptr, &plane};
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// One body, for as long as it is in the simulation.
struct RigidBodyWorld::Piece {
    Piece(RigidBody& source, btDynamicsWorld& home)
        : owner(source),
          world(home),
          shape(ToBullet(glm::max(glm::abs(source.size_ * source.node().WorldScale()) / 2.f, MinHalfSize))),
          motion(ToBullet(source.node().Rotation(), source.node().Position())),
          body(1, &motion, &shape, InertiaOf(shape)) {
        body.setRestitution(Bounciness);
        world.addRigidBody(&body, PieceGroup, GroundGroup);
    }
    ~Piece() { world.removeRigidBody(&body); }

    void TakeImpulses() {
        if (owner->pendingImpulse_ == Vec3(0) && owner->pendingTorque_ == Vec3(0)) return;
        body.activate();
        body.applyCentralImpulse(ToBullet(std::exchange(owner->pendingImpulse_, {})));
        body.applyTorqueImpulse(ToBullet(std::exchange(owner->pendingTorque_, {})));
        const btVector3 spin = body.getAngularVelocity();
        if (spin.length() > MaxSpin) body.setAngularVelocity(spin.normalized() * MaxSpin);
    }

    void MoveNode() const {
        owner->node().SetPosition(FromBullet(motion.m_graphicsWorldTrans.getOrigin()));
        owner->node().SetRotation(FromBullet(motion.m_graphicsWorldTrans.getRotation()));
    }

    Ref<RigidBody> owner;
    btDynamicsWorld& world;
    btBoxShape shape;
    btDefaultMotionState motion;
    btRigidBody body;
};

RigidBodyWorld::RigidBodyWorld() : simulation_(std::make_unique<Simulation>()) {}
RigidBodyWorld::~RigidBodyWorld() = default;

void RigidBodyWorld::Add(RigidBody& body) {
    // A pooled body that comes back within a frame starts afresh.
    const Ref<RigidBody> added = body;
    std::erase_if(pieces_, [&](const auto& piece) { return piece->owner == added; });
    std::erase(arrivals_, added);
    arrivals_.push_back(added);
}

void RigidBodyWorld::Advance(float seconds) {
    for (const auto& body : std::exchange(arrivals_, {})) {
        if (body) pieces_.push_back(std::make_unique<Piece>(*body, simulation_->world));
    }
    std::erase_if(pieces_, [](const auto& piece) { return !piece->owner || !piece->owner->IsActiveAndEnabled(); });
    if (pieces_.empty()) return;

    for (const auto& piece : pieces_) piece->TakeImpulses();
    simulation_->world.stepSimulation(seconds, MaxStepsPerFrame, PhysicsSteps::StepSeconds);
    for (const auto& piece : pieces_) {
        // A resting piece stays where the last frame put it.
        if (piece->body.isActive()) piece->MoveNode();
    }
}

}  // namespace qs
