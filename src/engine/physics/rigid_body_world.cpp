#include "engine/physics/rigid_body_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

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

/// Pairs every two bodies that may meet as soon as both are there, whatever their bounds. The pieces meet only the
/// ground, whose bounds have no end, so a tree of bounds would find the same pairs at the cost of rebuilding itself
/// as they fall.
class PairsAtOnce final : public btBroadphaseInterface {
public:
    ~PairsAtOnce() override {
        for (btBroadphaseProxy* proxy : proxies_) delete proxy;
    }

    btBroadphaseProxy* createProxy(const btVector3& min, const btVector3& max, int /*shapeType*/, void* owner,
                                   int group, int mask, btDispatcher* /*dispatcher*/) override {
        auto* proxy = new btBroadphaseProxy(min, max, owner, group, mask);
        proxy->m_uniqueId = ++lastId_;
        // The cache keeps only the pairs whose groups and masks let them meet.
        for (btBroadphaseProxy* other : proxies_) pairs_.addOverlappingPair(other, proxy);
        proxies_.push_back(proxy);
        return proxy;
    }
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
        pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);
        proxies_.erase(std::ranges::find(proxies_, proxy));
        delete proxy;
    }
    void setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max, btDispatcher*) override {
        proxy->m_aabbMin = min;
        proxy->m_aabbMax = max;
    }
    void getAabb(btBroadphaseProxy* proxy, btVector3& min, btVector3& max) const override {
        min = proxy->m_aabbMin;
        max = proxy->m_aabbMax;
    }
    void rayTest(const btVector3& /*from*/, const btVector3& /*to*/, btBroadphaseRayCallback& callback,
                 const btVector3& /*min*/, const btVector3& /*max*/) override {
        for (btBroadphaseProxy* proxy : proxies_) callback.process(proxy);
    }
    void aabbTest(const btVector3& min, const btVector3& max, btBroadphaseAabbCallback& callback) override {
        for (btBroadphaseProxy* proxy : proxies_) {
            if (TestAabbAgainstAabb2(min, max, proxy->m_aabbMin, proxy->m_aabbMax)) callback.process(proxy);
        }
    }
    void calculateOverlappingPairs(btDispatcher* /*dispatcher*/) override {}
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
    void getBroadphaseAabb(btVector3& min, btVector3& max) const override {
        min = btVector3(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
        max = -min;
    }
    void printStats() override {}

private:
    btHashedOverlappingPairCache pairs_;
    std::vector<btBroadphaseProxy*> proxies_;
    int lastId_ = 0;
};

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
    PairsAtOnce broadphase;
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
