/*
 * Runs the life of the scene: replaces the tree on a load, wakes what has been built and calls the
 * components in each frame. `Introduce` holds a component back while a `BuildScope` is open; once
 * running, it waits among the newcomers for `Start`, then stays in the update lists while it runs
 * and overrides the callback. What is destroyed rests in `graveyard_` until `FreeDestroyed`. The
 * lists hold references, not ownership, so dead entries are skipped and dropped.
 */
#include "engine/scene/scene.h"

#include "engine/async/scheduler.h"
#include "engine/base/log.h"

namespace qs {
namespace {

constexpr const char* PersistentName = "Persistent";

Node* FindActive(Node& node, std::string Node::* member, std::string_view value) {
    if (!node.IsActive()) return nullptr;
    if (node.*member == value) return &node;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Node* found = FindActive(node.Child(i), member, value)) return found;
    }
    return nullptr;
}

Node* FindActive(std::string Node::* member, std::string_view value) {
    Node* found = FindActive(Scene::Root(), member, value);
    return found ? found : FindActive(Scene::PersistentRoot(), member, value);
}

}  // namespace

BuildScope::BuildScope() { ++Slot<Scene>().openScopes_; }

BuildScope::~BuildScope() {
    Scene& scene = Slot<Scene>();
    // Only the outermost scope wakes anything: a template built within a scene's builder waits for
    // the whole scene.
    if (--scene.openScopes_ == 0) scene.WakeBuilt();
}

Scene::Scene() : persistentRoot_(std::make_unique<Node>(PersistentName)), root_(std::make_unique<Node>("")) {}

Scene::~Scene() {
    root_->RetireTree();
    persistentRoot_->RetireTree();
}

Node& Scene::Root() { return *Slot<Scene>().root_; }
Node& Scene::PersistentRoot() { return *Slot<Scene>().persistentRoot_; }
const std::string& Scene::Name() { return Root().name; }

void Scene::Register(std::string name, Builder builder) {
    Slot<Scene>().builders_[std::move(name)] = std::move(builder);
}

void Scene::Load(std::string name) {
    Scene& scene = Slot<Scene>();
    if (!scene.builders_.contains(name)) throw std::invalid_argument("there is no scene named \"" + name + "\"");
    // Only noted here, as the caller may be part of the scene to be replaced; `LoadPending` makes
    // the change. Of several calls before that, the last wins.
    scene.pending_ = std::move(name);
}

bool Scene::IsLoading() { return Slot<Scene>().pending_.has_value(); }

Ref<Node> Scene::FindNamed(std::string_view name) { return FindActive(&Node::name, name); }

void Scene::LoadPending() {
    if (!pending_) return;
    // Cleared before building, so that a `Load` from the builder is kept for the next call.
    const std::string name = *std::exchange(pending_, std::nullopt);
    Replace(root_, name);
    FreeDestroyed();
    {
        const BuildScope scope;
        Guarded("building the scene " + name, [&] { builders_.at(name)(*root_); });
    }
    StartNewcomers();
}

void Scene::Replace(std::unique_ptr<Node>& root, std::string name) {
    root->Destroy();
    Bury(std::exchange(root, std::make_unique<Node>(std::move(name))));
}

void Scene::Introduce(Component& component) {
    if (openScopes_ == 0) return component.Refresh();
    component.underConstruction_ = true;
    built_.push_back(component);
}

void Scene::WakeBuilt() {
    // Taken out first, since callbacks below may build more and come back here with a list of
    // their own.
    const auto built = std::exchange(built_, {});
    for (const auto& component : built) {
        if (component) component->underConstruction_ = false;
    }
    for (const auto& component : built) {
        if (component) component->Refresh();
    }
}

void Scene::Enlist(Component& component) {
    if (!component.started_) return newcomers_.push_back(component);
    // The flag keeps a component that is switched off and on within a frame from being listed, and
    // called, twice.
    if (component.updates_ && !std::exchange(component.inUpdateList_, true)) updating_.push_back(component);
    if (component.lateUpdates_ && !std::exchange(component.inLateUpdateList_, true)) lateUpdating_.push_back(component);
}

void Scene::StartNewcomers() {
    for (std::size_t i = 0; i < newcomers_.size(); ++i) {
        Component* component = newcomers_[i].Get();
        // The newcomers may hold a component twice; `started_` lets only its first entry through.
        // It must be set before `Enlist`, which would otherwise add the component here again.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        Enlist(*component);
        component->Call(&Component::Start);
    }
    newcomers_.clear();
}

void Scene::CallEach(std::vector<Ref<Component>>& list, void (Component::*callback)(), bool Component::* wanted,
                     bool Component::* listed) {
    // `count` is fixed, so what joins during the pass is first called in the next one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->running_) component->Call(callback);
    }
    std::erase_if(list, [&](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        // A component without its own `Update` has cleared `updates_` in its first call and is
        // dropped here.
        component->*listed = component->running_ && component->*wanted;
        return !(component->*listed);
    });
}

void Scene::Update() {
    StartNewcomers();
    CallEach(updating_, &Component::Update, &Component::updates_, &Component::inUpdateList_);
}

void Scene::LateUpdate() {
    StartNewcomers();
    CallEach(lateUpdating_, &Component::LateUpdate, &Component::lateUpdates_, &Component::inLateUpdateList_);
}

void Scene::FreeDestroyed() {
    // A destructor may bury more, hence the loop. `dead` is released at the end of each round,
    // after `FreeEnded`.
    while (!graveyard_.empty()) {
        const auto dead = std::exchange(graveyard_, {});
        Slot<Scheduler>().FreeEnded();
    }
}

void Scene::ForEachAwake(const std::function<void(Component&)>& action) {
    for (const Node* root : {root_.get(), persistentRoot_.get()}) {
        for (const auto& entry : root->AllComponents()) {
            Component* component = entry.Get();
            if (!component || !component->awake_ || !component->node().IsActive()) continue;
            try {
                action(*component);
            } catch (...) {
                Log::CurrentException(component->Describe());
            }
        }
    }
}

void Scene::NotifyPause(bool paused) {
    ForEachAwake([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::Quit() {
    ForEachAwake([](Component& component) { component.OnApplicationQuit(); });
    // After the callbacks, so that a load requested by one of them is dropped too.
    pending_.reset();
    Replace(root_, "");
    Replace(persistentRoot_, PersistentName);
    FreeDestroyed();
}

}  // namespace qs
