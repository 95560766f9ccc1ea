/*
 * Builds, moves, copies and takes down the scene tree, in which nodes own their children and
 * components through unique pointers. Whether a node is active is cached in `active_` and spread
 * downwards by `RefreshActive`, which changes all flags before it refreshes the affected
 * components. `Destroy` keeps a fixed order: deactivate, notify, retire, then hand the memory to
 * the scene's graveyard, so that pointers on the call stack outlast the call. New components go to
 * the scene, which decides when they wake. Typed searches share untyped code that takes a cast
 * function.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <typeindex>

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/scene.h"

namespace qs {
namespace {

// `item` must be in the list, as the result of the search is used unchecked. The order of the rest
// is kept.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
    // From the end, as what leaves most often came last: an effect that ends, under a root of thousands.
    const auto found = std::ranges::find(list.rbegin(), list.rend(), &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> extracted = std::move(*found);
    // `base()` of a reverse iterator points one past its element, hence the `next`: for the last
    // of 5, `found.base()` is `end()` and `next(found).base()` is index 4.
    list.erase(std::next(found).base());
    return extracted;
}

/// The components found missing so far, each reported once.
struct MissingComponents {
    std::set<std::tuple<std::uint32_t, std::uint32_t, std::type_index>> reported;
};

Task DestroyLater(Node* node, float seconds) {
    co_await Seconds(seconds);
    node->Destroy();
}

}  // namespace

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}
Node::~Node() = default;

Node& Node::AddChild(std::string childName, Vec3 localPosition) {
    Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
    child.layer = layer;
    child.active_ = active_;
    child.position_ = localPosition;
    // Under a destroyed node the child is dead from birth, but the caller still gets a valid
    // reference.
    if (!IsAlive()) child.RetireTree();
    return child;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->Invalidate();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Leave() { return Extract(std::exchange(parent_, nullptr)->children_, *this); }

void Node::SetParent(Node& parent, Keep keep) {
    if (destroyed_ || &parent == parent_) return;
    if (!parent_ || parent.IsWithin(*this)) throw std::logic_error("cannot move " + Path() + " under " + parent.Path());
    if (!parent.IsAlive()) return Destroy();

    // Read before the move, as all four depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = Size();
    parent.Adopt(Leave());
    if (keep == Keep::WorldPlace) {
        const Vec3 parentScale = parent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent of 4 becomes 0.5. Where the parent's scale is 0 no
            // quotient exists, and the axis keeps its local scale.
            if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
        }
        SetSize(size);
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshActive();
}

void Node::Unparent() { SetParent(Scene::Root()); }

void Node::KeepAcrossScenes() { SetParent(Scene::PersistentRoot()); }

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(*child);
    return children;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto self = Extract(siblings, *this);
    // `Count` is taken after the removal: of 3 siblings 2 are left, so `MaxInt` is clamped to 2,
    // the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), std::move(self));
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        // A miss goes on to the next sibling of the same name: for "Body/Arm", a second "Body" is
        // tried when the first has no "Arm".
        if (const auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children_) {
        if (child->name == descendantName) return *child;
        if (const auto found = child->FindDescendant(descendantName)) return found;
    }
    return {};
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

Node& Node::Clone(Node& parent) const {
    // A clone placed inside its own source would be copied as part of it while `children_` is
    // being walked.
    if (parent.IsWithin(*this)) throw std::logic_error("cannot clone " + Path() + " into itself");
    const BuildScope scope;
    Node& clone = parent.AddChild(name);
    CopyInto(clone);
    return clone;
}

void Node::CopyInto(Node& clone) const {
    clone.tag = tag;
    clone.layer = layer;
    clone.position_ = position_;
    clone.rotation_ = rotation_;
    // `euler_` is not copied, so the angles must be derived from the rotation.
    clone.eulerKnown_ = false;
    clone.scale_ = scale_;
    clone.anchorMin_ = anchorMin_;
    clone.anchorMax_ = anchorMax_;
    clone.pivot_ = pivot_;
    clone.sizeDelta_ = sizeDelta_;
    clone.SetActive(activeSelf_);
    for (const auto& component : components_) component->CopyTo(clone);
    for (const auto& child : children_) child->CopyInto(clone.AddChild(child->name));
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void Node::RefreshActive() {
    // All flags change first, so that every callback sees the tree in its final state. The list is shared by the
    // refreshes that callbacks set off in turn, each of which takes the end of it and gives it back.
    thread_local std::vector<Ref<Component>> affected;
    const std::size_t first = affected.size();
    const ScopeExit giveBack([first] { affected.resize(first); });
    PropagateActive(affected);
    // By index, since a nested refresh appends to this vector and may move its storage.
    for (std::size_t i = first, end = affected.size(); i < end; ++i) {
        if (Component* component = affected[i].Get()) component->Refresh();
    }
}

void Node::PropagateActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && !destroyed_ && (!parent_ || parent_->active_);
    // The state below depends only on this flag and the nodes' own, so an unchanged node ends the
    // descent.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.push_back(*component);
    }
    for (const auto& child : children_) child->PropagateActive(affected);
}

void Node::Destroy() {
    if (destroyed_) return;
    // Set first, so that a callback that calls `Destroy` again returns at once, and
    // `RefreshActive` finds the tree inactive.
    destroyed_ = true;
    // References into the tree stay good until all of it has been told.
    RefreshActive();
    for (const auto& component : AllComponents()) {
        // An earlier one may have moved it out of the tree.
        if (component && component->node().IsWithin(*this)) component->NotifyDestroyed();
    }
    RetireTree();
    // A root has no owner to leave; `Scene::Replace` buries it.
    if (parent_) Slot<Scene>().Bury(Leave());
}

// Marks the whole tree dead without `OnDisable` or `OnDestroy`: `Destroy` sees to those
// beforehand, `Scene::~Scene` leaves them out.
void Node::RetireTree() {
    destroyed_ = true;
    active_ = false;
    Retire();
    for (const auto& component : components_) {
        component->destroyed_ = true;
        component->StopAllRoutines();
        component->Retire();
    }
    for (const auto& child : children_) child->RetireTree();
}

void Node::DestroyAfter(float seconds) { StartTask(this, DestroyLater(this, seconds)); }

void Node::DestroyChildren() {
    for (const auto& child : Children()) {
        if (child) child->Destroy();
    }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.node_ = this;
    if (IsAlive()) {
        // May run callbacks at once, so the component must already be listed and know its node.
        Slot<Scene>().Introduce(attached);
    } else {
        RetireTree();
    }
    return attached;
}

void Node::Detach(Component& component) {
    component.Retire();
    Slot<Scene>().Bury(Extract(components_, component));
}

// The result is a `T*` stripped of its type, so it may only be cast back to the `T` that `cast`
// was made for.
void* Node::FindComponent(Caster cast) const {
    for (const auto& component : components_) {
        if (void* found = cast(*component)) return found;
    }
    return nullptr;
}

void Node::ReportMissing(const std::type_info& type) const {
    const Handle handle = GetHandle();
    if (Slot<MissingComponents>().reported.emplace(handle.index, handle.generation, type).second) {
        Log::Error("{} has no {}, so a step that needs it was skipped", Path(), TypeName(type));
    }
}

std::vector<void*> Node::CollectComponents(Caster cast, Include include, int limit) const {
    std::vector<void*> found;
    CollectComponents(cast, include, limit, found);
    return found;
}

void Node::CollectComponents(Caster cast, Include include, int limit, std::vector<void*>& found) const {
    for (const auto& component : components_) {
        if (void* match = cast(*component)) found.push_back(match);
    }
    for (const auto& child : children_) {
        // Checked only between children, so a node with two matches yields both even for a limit
        // of 1; `GetInChildren` takes the first.
        if (Count(found) >= limit) return;
        // Tests the child's own switch, not `active_`, so a search that starts in an inactive tree
        // still finds what is switched on below.
        if (child->activeSelf_ || include == Include::Inactive) child->CollectComponents(cast, include, limit, found);
    }
}

std::vector<Ref<Component>> Node::AllComponents() const { return GetAllInChildren<Component>(Include::Inactive); }

}  // namespace qs
