#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace qs {

/// Whether a node stays where it is seen when it gets a new parent, or keeps its local values.
enum class Keep { WorldPlace, LocalPlace };
enum class Include { ActiveOnly, Inactive };

/// A place in the scene tree. It owns its children and its components.
///
/// Every node has a rectangle, empty unless it is given a size. Its position is measured from its anchors in the
/// parent's rectangle; in the world, where rectangles are empty, that is simply the local position.
class Node final : public Object {
    // First, and the name last, so that what a frame reads and writes of a node lies in few cache lines: thousands of
    // them are placed and switched on and off in every frame.
    Node* parent_ = nullptr;
    bool activeSelf_ = true;
    bool active_ = true;
    bool destroyed_ = false;
    bool eulerKnown_ = true;
    // Whatever lies below a stale node is stale too.
    mutable bool stale_ = true;
    mutable std::uint32_t version_ = 0;
    Vec3 position_;  // from the anchors
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1, 1, 1};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 size_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

public:
    explicit Node(std::string nodeName);
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    std::string tag;
    /// A change reaches the node's colliders in the next frame.
    int layer = 0;

    // The tree

    Node& AddChild(std::string childName, Vec3 localPosition = {});
    /// Null for a root.
    Node* Parent() const { return parent_; }
    void SetParent(Node& parent, Keep keep = Keep::WorldPlace);
    /// Moves it to the top of the scene, keeping its place in the world.
    void Unparent();
    /// Moves it out of the scene, so that it survives scene loads.
    void KeepAcrossScenes();
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return Count(children_); }
    Node& Child(int index) const { return *children_.at(index); }
    /// A snapshot, safe to walk while children come and go.
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(MaxInt); }

    /// By names from here down, as in "Body/Arm".
    Ref<Node> Find(std::string_view path) const;
    /// The first of that name at any depth below.
    Ref<Node> FindDescendant(std::string_view descendantName) const;
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    /// A copy of this node and all below it, with what is seen of them (see `Component::CopyTo`).
    Node& Clone(Node& parent) const;

    // Life

    bool IsActiveSelf() const { return activeSelf_; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    /// Ends it, all below it and all they own, at once. Their memory lasts to the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        return static_cast<T*>(FindComponent(&Cast<T>));
    }
    /// The first component that is a `T`, for a step that cannot be taken without one. Its absence means the scene
    /// was built wrongly: that is logged as an error, once for each node and type, and the answer is null so that the
    /// caller skips the step. A component that may rightly be absent is asked for with `Get`.
    template <class T>
    T* Require() const {
        T* found = Get<T>();
        if (!found) ReportMissing(typeid(T));
        return found;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// Searches this node, then its ancestors.
    template <class T>
    T* GetInParent() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (T* found = node->Get<T>()) return found;
        }
        return nullptr;
    }
    /// Searches this node, then all below it, depth first.
    template <class T>
    T* GetInChildren(Include include = Include::ActiveOnly) const {
        const auto found = CollectComponents(&Cast<T>, include, 1);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Include include = Include::ActiveOnly) const {
        std::vector<Ref<T>> all;
        for (void* found : CollectComponents(&Cast<T>, include, MaxInt)) all.push_back(static_cast<T*>(found));
        return all;
    }
    int ComponentCount() const { return Count(components_); }
    Component& ComponentAt(int index) const { return *components_.at(index); }

    // Transform

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quat rotation);
    /// The angles as they were set, also past 360.
    Vec3 LocalEuler() const;
    void SetLocalEuler(Vec3 degrees);
    Vec3 Scale() const { return scale_; }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of all scales down to here.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& WorldMatrix() const {
        if (stale_) Recompute();
        return world_;
    }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// Under a scale of 0, where no answer exists, the origin.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world matrix or the rectangle may have: a cheap way to notice movement.
    std::uint32_t TransformVersion() const {
        if (stale_) Recompute();
        return version_;
    }

    // Rectangle. Anchors and the pivot are fractions, (0, 0) the bottom left; all three start at the centre.

    Vec2 AnchoredPosition() const { return position_; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// The size beyond what the anchors span.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const {
        if (stale_) Recompute();
        return size_;
    }
    void SetSize(Vec2 size);
    /// Around its own pivot.
    Rect LocalRect() const { return {-pivot_ * Size(), (1.f - pivot_) * Size()}; }

private:
    friend class Component;
    friend class Scene;

    using Caster = void* (*)(Component&);
    template <class T>
    static void* Cast(Component& component) {
        return dynamic_cast<T*>(&component);
    }

    Component& Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    void* FindComponent(Caster cast) const;
    void ReportMissing(const std::type_info& type) const;
    std::vector<void*> CollectComponents(Caster cast, Include include, int limit) const;
    void CollectComponents(Caster cast, Include include, int limit, std::vector<void*>& found) const;
    std::vector<Ref<Component>> AllComponents() const;

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Leave();
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& affected);
    void RetireTree();
    void CopyInto(Node& clone) const;

    Vec2 AnchorPoint() const;
    void Invalidate();
    void Recompute() const;

    Vec3 euler_;
    Vec2 sizeDelta_;
    mutable Mat4 world_;
};

}  // namespace qs
