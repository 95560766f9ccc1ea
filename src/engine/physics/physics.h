#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace qs {

/// A set of node layers, one bit for each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

/// Questions about the colliders. They are seen where they stood at the first question of the frame, and new ones at
/// once. A ray never hits a collider that it starts in.
namespace Physics {

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask = AllLayers);
/// The nearest hit whose collider `accepts` takes: the first of those that `RaycastAll` lists, without the list.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask,
                                  const std::function<bool(const Collider&)>& accepts);
/// Nearest first.
/// Nothing in the game asks for every hit yet; tests do.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask mask = AllLayers);
/// Ordered by the distance of their centres.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = AllLayers);

/// Makes the next question see what has moved within this frame.
void SyncTransforms();
/// How many fixed steps have begun since the launch.
std::int64_t StepCount();

}  // namespace Physics

/// Turns the frames' game time into fixed steps for the triggers and the rigid bodies.
class PhysicsSteps {
public:
    static constexpr float StepSeconds = 1.f / 60;

    void Watch(Trigger& trigger) { triggers_.push_back(trigger); }
    void Advance(float seconds);
    std::int64_t StepCount() const { return stepCount_; }

private:
    std::vector<Ref<Trigger>> triggers_;
    float unspent_ = 0;
    std::int64_t stepCount_ = 0;
};

}  // namespace qs
