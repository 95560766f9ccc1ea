/*
 * Keeps a node's place as local values and derives its world matrix and size only when they are
 * read. A setter stores its value and has `Invalidate` mark the tree below as stale; `Recompute`
 * later brings the ancestors up to date before the node itself. World setters convert into the
 * parent's space and go through the local ones.
 */
#include "engine/scene/node.h"

namespace qs {

// Where the pivot sits between the anchors, measured from the parent's pivot. In a parent of 100
// by 50 with a central pivot, anchors at (0, 0) give (-50, -25).
Vec2 Node::AnchorPoint() const {
    if (!parent_) return {};
    return (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_) * parent_->Size();
}

void Node::Invalidate() {
    // Everything below is stale already, so repeated changes between reads cost one walk.
    if (stale_) return;
    stale_ = true;
    for (const auto& child : children_) child->Invalidate();
}

void Node::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(rotation_);
    world_ = {Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
              Vec4(LocalPosition(), 1)};
    size_ = sizeDelta_;
    if (parent_) {
        // Under a group at the origin the product is the node's own matrix.
        if (const Mat4& parentWorld = parent_->WorldMatrix(); parentWorld != Mat4(1)) world_ = parentWorld * world_;
        // The parent's size is current by now, as `WorldMatrix` has just refreshed it.
        size_ += (anchorMax_ - anchorMin_) * parent_->size_;
    }
    stale_ = false;
    ++version_;
}

Vec3 Node::LocalPosition() const { return position_ + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 position) {
    position_ = position - Vec3(AnchorPoint(), 0);
    Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
    rotation_ = rotation;
    eulerKnown_ = false;
    Invalidate();
}

Vec3 Node::LocalEuler() const { return eulerKnown_ ? euler_ : ToEuler(rotation_); }

void Node::SetLocalEuler(Vec3 degrees) {
    SetLocalRotation(FromEuler(degrees));
    euler_ = degrees;
    // Set after `SetLocalRotation`, which clears it. An angle set as 450 is thus read back as 450,
    // not 90.
    eulerKnown_ = true;
}

void Node::SetScale(Vec3 scale) {
    scale_ = scale;
    Invalidate();
}

void Node::SetPosition(Vec3 position) {
    // Under a group that stands at the origin unturned, as the shots and the debris do, no inverse is needed.
    const bool isPlain = !parent_ || parent_->WorldMatrix() == Mat4(1);
    SetLocalPosition(isPlain ? position : parent_->InverseTransformPoint(position));
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    glm::mat3 axes(WorldMatrix());
    // Flat things (canvases, decals) may have no depth and still have an inside.
    if (axes[2] == Vec3(0)) axes[2] = Normalized(glm::cross(axes[0], axes[1]));
    if (std::abs(glm::determinant(axes)) < std::numeric_limits<float>::min()) return {};
    return glm::inverse(axes) * (world - Position());
}

void Node::SetAnchoredPosition(Vec2 position) {
    position_ = Vec3(position, position_.z);
    Invalidate();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Invalidate();
}

void Node::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Invalidate();
}

void Node::SetSizeDelta(Vec2 size) {
    sizeDelta_ = size;
    Invalidate();
}

// With anchors that span half of a parent 200 wide, a width of 150 is stored as 50.
void Node::SetSize(Vec2 size) { SetSizeDelta(parent_ ? size - (anchorMax_ - anchorMin_) * parent_->Size() : size); }

}  // namespace qs
