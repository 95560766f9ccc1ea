/*
 * Answers ray and overlap queries in two stages: a Bullet tree of bounding boxes for each layer
 * yields candidates, then `Volume` tests the exact shape. `Add` and `Invalidate` only mark work to
 * be done; `Sync`, which runs at the start of each query, places what has changed. A leaf points
 * to its collider, whose `worldIndex_` leads to the entry, so that index has to match the position
 * in `entries_`.
 */
#include "engine/physics/collision_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <array>
#include <bit>

#include "engine/physics/bullet_math.h"

namespace qs {
namespace {

/// Calls a function with the collider of each leaf that a query of the tree reaches.
template <class Function>
struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(Function function) : visit(function) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<Collider*>(leaf->data)); }

    Function visit;
};

bool IsInMask(const Collider& collider, LayerMask mask) { return (MaskOf(collider.node().layer) & mask) != 0; }

}  // namespace

/// A collider's place in the world: a turned box, or a sphere of radius `half.x`.
struct CollisionWorld::Volume {
    Collider::Shape shape = Collider::Shape::Sphere;
    btTransform pose = btTransform::getIdentity();
    btVector3 half{0, 0, 0};

    static Volume Of(const Collider& collider) {
        const Node& node = collider.node();
        // A mirrored node has a negative scale, hence the absolute value. A box of size (2, 4, 6)
        // under scale (-1, 1, 0.5) gets half extents of (1, 2, 1.5).
        Vec3 half = glm::abs(collider.Size() * node.WorldScale()) / 2.f;
        if (collider.GetShape() == Collider::Shape::Sphere) half = Vec3(std::max({half.x, half.y, half.z}));
        return {collider.GetShape(), ToBullet(node.Rotation(), node.TransformPoint(collider.Center())), ToBullet(half)};
    }

    bool IsSphere() const { return shape == Collider::Shape::Sphere; }

    btDbvtVolume Bounds() const {
        // Axis-aligned bounds around the turned box: half (2, 1, 1) turned by 90 degrees about z
        // gives (1, 2, 1).
        return btDbvtVolume::FromCE(pose.getOrigin(), IsSphere() ? half : pose.getBasis().absolute() * half);
    }

    /// 0 for a point inside.
    float DistanceTo(const btVector3& point) const {
        if (IsSphere()) return std::max(0.f, pose.getOrigin().distance(point) - half.x());
        // In the box's own axes, only what lies past a face counts: half (1, 1, 1) and the local
        // point (4, 5, 0) leave (3, 4, 0), a distance of 5.
        btVector3 outside = pose.invXform(point).absolute() - half;
        outside.setMax({0, 0, 0});
        return outside.length();
    }

    bool Overlaps(const Volume& other) const {
        if (IsSphere()) return other.DistanceTo(pose.getOrigin()) <= half.x();
        if (other.IsSphere()) return other.Overlaps(*this);
        btBoxShape box(half);
        btBoxShape otherBox(other.half);
        // A Bullet box takes its margin out of its extents; at 0 the solver sees the full size.
        box.setMargin(0);
        otherBox.setMargin(0);
        btGjkEpaSolver2::sResults gap;
        // `Distance` succeeds only when there is a gap, so failure is taken as an overlap.
        return !btGjkEpaSolver2::Distance(&box, pose, &otherBox, other.pose, {0, 0, 1}, gap);
    }

    /// How far along a ray it begins; negative when the ray misses it or starts inside.
    float EntryDistance(const btVector3& origin, const btVector3& direction) const {
        const btVector3 from = pose.invXform(origin);
        // A vector times the basis applies the transpose, which turns the direction into local
        // axes. The sphere's formula needs a direction of length 1.
        const btVector3 along = direction * pose.getBasis();
        if (IsSphere()) {
            // `nearest` is how far along the ray passes closest to the centre. With radius 3,
            // starting 5 away and aimed at the centre, it is 5, the squared depth is 9 and the
            // entry is at 2. Starting at the centre gives -3.
            const float nearest = -from.dot(along);
            const float depthSquared = half.x() * half.x() - (from + along * nearest).length2();
            return depthSquared < 0 ? -1 : nearest - std::sqrt(depthSquared);
        }
        // Intersects the stretches where the ray is between each pair of faces. With half 1, going
        // from -5 straight along x, middle 5 and reach 1 give 4 to 6. Starting at -1 keeps the
        // result negative for a box behind or around the origin.
        float enter = -1;
        float leave = BT_LARGE_FLOAT;
        for (int axis = 0; axis < 3; ++axis) {
            // Parallel to these faces, the ray is between them all the way or not at all, and the
            // division below would blow up.
            if (btFuzzyZero(along[axis])) {
                if (std::abs(from[axis]) > half[axis]) return -1;
                continue;
            }
            const float middle = -from[axis] / along[axis];
            const float reach = half[axis] / std::abs(along[axis]);
            enter = std::max(enter, middle - reach);
            leave = std::min(leave, middle + reach);
        }
        return enter <= leave ? enter : -1;
    }
};

struct CollisionWorld::Entry {
    Collider* collider = nullptr;  // leaves the world before it is freed
    // Empty before the first placing and after `Invalidate`, so that the comparison in `Sync`
    // fails whatever the node's version.
    std::optional<std::uint32_t> placedVersion;
    btDbvtNode* leaf = nullptr;
    int layer = 0;  // whose tree holds the leaf
    Volume volume;
};

struct CollisionWorld::Trees {
    std::array<btDbvt, sizeof(LayerMask) * 8> byLayer;

    /// Calls `visit` with each tree of the mask that holds anything.
    template <class Function>
    void ForEachIn(LayerMask mask, Function visit) {
        // Takes the lowest set bit, then clears it: mask 0b1010 looks at layer 1, then layer 3.
        for (; mask != 0; mask &= mask - 1) {
            if (const btDbvt& tree = byLayer[std::countr_zero(mask)]; tree.m_root) visit(tree);
        }
    }
};

CollisionWorld::CollisionWorld() : trees_(std::make_unique<Trees>()) {}
CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::Add(Collider& collider) {
    collider.worldIndex_ = Count(entries_);
    entries_.emplace_back().collider = &collider;
    synced_ = false;
}

void CollisionWorld::Remove(Collider& collider) {
    // A collider that is not in the world has index -1, for which `at` throws.
    Entry& entry = entries_.at(collider.worldIndex_);
    if (entry.leaf) trees_->byLayer[entry.layer].remove(entry.leaf);
    // The last entry fills the gap. Its leaf stays valid, as it holds the collider and not the
    // index. The removed collider's index is cleared at the end, because that collider may itself
    // be the last entry.
    entry = entries_.back();
    entry.collider->worldIndex_ = collider.worldIndex_;
    entries_.pop_back();
    collider.worldIndex_ = -1;
}

void CollisionWorld::Invalidate(const Collider& collider) {
    entries_.at(collider.worldIndex_).placedVersion.reset();
    synced_ = false;
}

void CollisionWorld::Sync() {
    // One pass serves all queries until `Add`, `Invalidate` or `ExpectMovement` clears the flag.
    // Until then, a node that has moved is still found at its old place.
    if (std::exchange(synced_, true)) return;
    for (Entry& entry : entries_) {
        const Node& node = entry.collider->node();
        if (entry.placedVersion != node.TransformVersion() || entry.layer != node.layer) Place(entry);
    }
}

void CollisionWorld::Place(Entry& entry) {
    const Node& node = entry.collider->node();
    entry.placedVersion = node.TransformVersion();
    entry.volume = Volume::Of(*entry.collider);
    // Must come before `entry.layer` changes, as the leaf is in the old layer's tree.
    if (entry.leaf) trees_->byLayer[entry.layer].remove(entry.leaf);
    entry.layer = node.layer;
    // What has shrunk to nothing is not there to be hit.
    entry.leaf = entry.volume.half.fuzzyZero()
                     ? nullptr
                     : trees_->byLayer.at(entry.layer).insert(entry.volume.Bounds(), entry.collider);
}

template <class Function>
void CollisionWorld::VisitHits(Vec3 origin, Vec3 direction, float length, LayerMask mask, Function hit) {
    Sync();
    LeafVisitor visitor([&](Collider& collider) {
        // Asked again, as the node may have changed layer since the last `Sync`.
        if (!IsInMask(collider, mask)) return;
        const Volume& volume = entries_[collider.worldIndex_].volume;
        const float distance = volume.EntryDistance(ToBullet(origin), ToBullet(direction));
        // Leaves out a collider that the origin is inside of or exactly on.
        if (distance > 0 && distance <= length) hit(collider, distance);
    });
    trees_->ForEachIn(mask, [&](const btDbvt& tree) {
        btDbvt::rayTest(tree.m_root, ToBullet(origin), ToBullet(origin + direction * length), visitor);
    });
}

std::vector<RaycastHit> CollisionWorld::Cast(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    std::vector<RaycastHit> hits;
    VisitHits(origin, direction, length, mask, [&](Collider& collider, float distance) {
        hits.push_back({collider, origin + direction * distance, distance});
    });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> CollisionWorld::CastNearest(Vec3 origin, Vec3 direction, float length, LayerMask mask,
                                                      const std::function<bool(const Collider&)>& accepts) {
    // Of those at the same distance, the first reached, as `Cast` lists them.
    std::optional<RaycastHit> nearest;
    VisitHits(origin, direction, length, mask, [&](Collider& collider, float distance) {
        // The filter is asked only about a collider nearer than the best so far, so it may not see
        // every hit.
        if ((!nearest || distance < nearest->distance) && (!accepts || accepts(collider)))
            nearest = RaycastHit{collider, origin + direction * distance, distance};
    });
    return nearest;
}

std::vector<Ref<Collider>> CollisionWorld::InSphere(Vec3 center, float radius, LayerMask mask) {
    Sync();
    return Overlapping({Collider::Shape::Sphere, ToBullet(Quat(1, 0, 0, 0), center), ToBullet(Vec3(radius))}, mask);
}

std::vector<Ref<Collider>> CollisionWorld::Touching(const Collider& collider) {
    Sync();
    auto found = Overlapping(entries_.at(collider.worldIndex_).volume, AllLayers);
    std::erase_if(found, [&](Ref<Collider> other) { return other.Get() == &collider; });
    return found;
}

std::vector<Ref<Collider>> CollisionWorld::Overlapping(const Volume& volume, LayerMask mask) {
    // The index breaks ties, so that the order never depends on the shape of the tree.
    std::vector<std::pair<float, int>> found;
    LeafVisitor visitor([&](Collider& collider) {
        const Volume& other = entries_[collider.worldIndex_].volume;
        if (!IsInMask(collider, mask) || !volume.Overlaps(other)) return;
        // The squared distance between centres sorts like the distance itself and saves a root.
        found.emplace_back(volume.pose.getOrigin().distance2(other.pose.getOrigin()), collider.worldIndex_);
    });
    const btDbvtVolume bounds = volume.Bounds();
    trees_->ForEachIn(mask, [&](const btDbvt& tree) { tree.collideTV(tree.m_root, bounds, visitor); });
    std::ranges::sort(found);

    std::vector<Ref<Collider>> colliders;
    colliders.reserve(found.size());
    for (const auto& [distance, index] : found) colliders.push_back(entries_[index].collider);
    return colliders;
}

}  // namespace qs
