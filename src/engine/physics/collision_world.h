#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics.h"

namespace qs {

/// The colliders that are switched on, in a tree of bounding boxes for each layer, so that a query opens only those of
/// its mask. Only those that have moved, or changed layer, are placed anew.
class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Its volume has changed.
    void Invalidate(const Collider& collider);
    /// The next query first looks for colliders that have moved.
    void ExpectMovement() { synced_ = false; }

    std::vector<RaycastHit> Cast(Vec3 origin, Vec3 direction, float length, LayerMask mask);
    std::optional<RaycastHit> CastNearest(Vec3 origin, Vec3 direction, float length, LayerMask mask,
                                          const std::function<bool(const Collider&)>& accepts = {});
    std::vector<Ref<Collider>> InSphere(Vec3 center, float radius, LayerMask mask);
    std::vector<Ref<Collider>> Touching(const Collider& collider);

private:
    struct Volume;
    struct Entry;
    struct Trees;

    void Sync();
    /// Calls `hit` with each collider of the mask that the ray enters, and how far along.
    template <class Function>
    void VisitHits(Vec3 origin, Vec3 direction, float length, LayerMask mask, Function hit);
    void Place(Entry& entry);
    std::vector<Ref<Collider>> Overlapping(const Volume& volume, LayerMask mask);

    std::unique_ptr<Trees> trees_;
    std::vector<Entry> entries_;
    bool synced_ = false;
};

}  // namespace qs
