#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace qs {

/// While one is open, new components stay asleep, so that what is being built can be wired up first. They wake, in
/// build order, when it closes. A scope inside another one leaves that to the outer.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

/// The tree of the loaded scene, the tree that survives loads, and the calls that their components get each frame.
class Scene {
public:
    using Builder = std::function<void(Node& root)>;

    Scene();
    ~Scene();

    static Node& Root();
    static Node& PersistentRoot();
    static const std::string& Name();

    static void Register(std::string name, Builder builder);
    /// Replaces the scene at the start of the next frame. Throws for an unknown name.
    static void Load(std::string name);
    static bool IsLoading();

    /// The first active node of that name.
    static Ref<Node> FindNamed(std::string_view name);
    /// The first `T` on an active node. It searches everything: keep the answer.
    template <class T>
    static Ref<T> Find() {
        T* found = Root().GetInChildren<T>();
        return found ? found : PersistentRoot().GetInChildren<T>();
    }

    // The steps of a frame, for the engine.
    void LoadPending();
    void Update();
    void LateUpdate();
    void FreeDestroyed();
    void NotifyPause(bool paused);
    /// Tells every component, then destroys all nodes.
    void Quit();

private:
    friend class BuildScope;
    friend class Component;
    friend class Node;

    void Introduce(Component& component);
    void Enlist(Component& component);
    void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
    void WakeBuilt();
    void StartNewcomers();
    static void CallEach(std::vector<Ref<Component>>& list, void (Component::*callback)(), bool Component::* wanted,
                         bool Component::* listed);
    void ForEachAwake(const std::function<void(Component&)>& action);
    void Replace(std::unique_ptr<Node>& root, std::string name);

    std::map<std::string, Builder> builders_;
    std::optional<std::string> pending_;
    int openScopes_ = 0;
    std::vector<Ref<Component>> built_;
    std::vector<Ref<Component>> newcomers_;
    std::vector<Ref<Component>> updating_;
    std::vector<Ref<Component>> lateUpdating_;
    std::unique_ptr<Node> persistentRoot_;
    std::unique_ptr<Node> root_;
    std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace qs
