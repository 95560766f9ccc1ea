#include "bench/fixed_work.h"

#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qs::bench {
namespace {

// The game's debris: boxes that meet only the ground, under a strong gravity.
constexpr int PieceRows = 4, PieceColumns = 5, PieceLayers = 2;
constexpr int GroundGroup = 1, PieceGroup = 2;
constexpr float Gravity = 20;
constexpr float Bounciness = 0.35f;
constexpr int Steps = 18;
constexpr float StepSeconds = 1.f / 60;

constexpr int Records = 800;

/// A world of debris that lasts as long as the process, with pools as small as the game's. Made anew for every time,
/// it would hand the allocator blocks large enough to make it keep more of the game's memory from then on.
class DebrisWorld {
public:
    DebrisWorld() {
        world_.setGravity({0, -Gravity, 0});
        ground_.setRestitution(1);
        world_.addRigidBody(&ground_, GroundGroup, PieceGroup);
    }
    ~DebrisWorld() { world_.removeRigidBody(&ground_); }
    DebrisWorld(const DebrisWorld&) = delete;
    DebrisWorld& operator=(const DebrisWorld&) = delete;

    btDynamicsWorld& World() { return world_; }

private:
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    btDefaultCollisionConfiguration configuration_{SmallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btStaticPlaneShape plane_{{0, 1, 0}, 0};
    btRigidBody ground_{0, nullptr, &plane_};
};

/// Boxes of the debris's sizes, in a pile a little above the ground, each thrown outwards and set spinning.
class DebrisPile {
public:
    explicit DebrisPile(btDynamicsWorld& world) : world_(world) {
        for (int layer = 0; layer < PieceLayers; ++layer) {
            for (int row = 0; row < PieceRows; ++row) {
                for (int column = 0; column < PieceColumns; ++column) AddPiece(layer, row, column);
            }
        }
    }
    ~DebrisPile() {
        for (const auto& piece : pieces_) world_.removeRigidBody(&piece->body);
    }

    /// The sum of the heights.
    float Step() {
        float heights = 0;
        for (int i = 0; i < Steps; ++i) {
            world_.stepSimulation(StepSeconds, 1, StepSeconds);
            for (const auto& piece : pieces_) heights += piece->body.getCenterOfMassPosition().y();
        }
        return heights;
    }

private:
    struct Piece {
        Piece(const btVector3& halfSize, const btTransform& place)
            : shape(halfSize), motion(place), body(1, &motion, &shape, Inertia(shape)) {}

        static btVector3 Inertia(const btCollisionShape& shape) {
            btVector3 inertia;
            shape.calculateLocalInertia(1, inertia);
            return inertia;
        }

        btBoxShape shape;
        btDefaultMotionState motion;
        btRigidBody body;
    };

    void AddPiece(int layer, int row, int column) {
        const int index = (layer * PieceRows + row) * PieceColumns + column;
        const float half = 0.35f + 0.05f * static_cast<float>(index % 5);
        const btVector3 place(1.4f * static_cast<float>(column - PieceColumns / 2),
                              0.6f + 1.4f * static_cast<float>(layer), 1.4f * static_cast<float>(row - PieceRows / 2));
        const btQuaternion turn(btVector3(1, 1, 0).normalized(), 0.3f * static_cast<float>(index));
        Piece& piece =
            *pieces_.emplace_back(std::make_unique<Piece>(btVector3(half, half, half), btTransform(turn, place)));
        piece.body.setRestitution(Bounciness);
        piece.body.applyCentralImpulse(btVector3(place.x(), 4, place.z()) * 2);
        piece.body.applyTorqueImpulse(btVector3(static_cast<float>(row), 0, static_cast<float>(column)) * 0.2f);
        world_.addRigidBody(&piece.body, PieceGroup, GroundGroup);
    }

    btDynamicsWorld& world_;
    std::vector<std::unique_ptr<Piece>> pieces_;
};

struct Record {
    std::string name;
    std::vector<int> values;
};

/// Named records in a sorted tree and a hash table, looked for by name, and taken apart. How many were found.
std::size_t BuildRecords() {
    std::map<std::string, Record> tree;
    std::unordered_map<std::string, const Record*> byName;
    for (int i = 0; i < Records; ++i) {
        std::string name = fmt::format("Canvas/Panel {}/Row {}/Label", (i * 7919) % Records, i % 17);
        Record& record = tree[name];
        record.name = name;
        record.values.assign(static_cast<std::size_t>(i % 8 + 1), i);
        byName.emplace(std::move(name), &record);
    }
    std::size_t found = 0;
    for (int i = 0; i < Records; ++i) {
        const std::string name = fmt::format("Canvas/Panel {}/Row {}/Label", i, (i * 3) % 17);
        found += tree.contains(name) + byName.contains(name);
    }
    return found;
}

}  // namespace

void FixedWork::Time(int times) {
    // Made once, untimed.
    static DebrisWorld debris;
    // Kept, so that the work cannot be left out.
    volatile float result = 0;
    for (int i = 0; i < times; ++i) {
        const double start = clock_();
        {
            DebrisPile pile(debris.World());
            result = result + pile.Step() + static_cast<float>(BuildRecords());
        }
        times_.Add(clock_() - start);
    }
}

}  // namespace qs::bench
