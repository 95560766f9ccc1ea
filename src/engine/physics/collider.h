#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace qs {

/// A volume that rays, overlaps and triggers can find. It follows its node, is on that node's layer, and is there only
/// while it is enabled and active.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere };

    ~Collider() override;

    Shape GetShape() const { return shape_; }
    /// Both are local to the node.
    Vec3 Center() const { return center_; }
    Vec3 Size() const { return size_; }
    void SetVolume(Vec3 size, Vec3 center);

protected:
    Collider(Shape shape, Vec3 size, Vec3 center) : shape_(shape), size_(size), center_(center) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CollisionWorld;

    Shape shape_;
    Vec3 size_;
    Vec3 center_;
    int worldIndex_ = -1;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = {}) : Collider(Shape::Box, size, center) {}
};

/// Under an uneven scale it takes the largest of the three.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = {}) : Collider(Shape::Sphere, Vec3(2 * radius), center) {}
};

/// Reports what a collider touches at each physics step, nearest first. Nothing is reported for a collider that has
/// been switched off, not even an exit, and not later in the same step.
class Trigger : public Component {
public:
    explicit Trigger(Collider& collider) : collider_(collider) {}

    Event<Collider&> OnTriggerEnter;
    Event<Collider&> OnTriggerStay;
    Event<Collider&> OnTriggerExit;

    /// For the physics step.
    void ReportContacts();

protected:
    void Awake() override;

private:
    void Report(const Event<Collider&>& event, Ref<Collider> other) const;

    Ref<Collider> collider_;
    std::vector<Ref<Collider>> touching_;
};

}  // namespace qs
