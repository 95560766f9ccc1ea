#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace qs {

/// Reuses copies of a template by switching them off and on. If `T` has public `OnSpawn()` or `OnDespawn()`, they are
/// called each time. A copy that is destroyed meanwhile is simply forgotten.
template <class T>
class Pool {
public:
    Pool() = default;
    explicit Pool(Prefab<T> prefab) : prefab_(std::move(prefab)) {}

    /// An active copy under `parent`, with the local place and scale that it last had.
    T& Spawn(Node& parent) {
        T& copy = Take(parent);
        NodeOf(copy).SetActive(true);
        if constexpr (requires { copy.OnSpawn(); }) copy.OnSpawn();
        return copy;
    }

    /// Takes a copy back; it can be handed out again in the same frame. Does nothing for one that is back already.
    void Despawn(T& copy) {
        if (!NodeOf(copy).IsActiveSelf()) return;
        NodeOf(copy).SetActive(false);
        if constexpr (requires { copy.OnDespawn(); }) copy.OnDespawn();
        free_.push_back(copy);
    }

private:
    T& Take(Node& parent) {
        while (!free_.empty()) {
            T* copy = free_.back().Get();
            free_.pop_back();
            if (!copy) continue;
            NodeOf(*copy).SetParent(parent, Keep::LocalPlace);
            return *copy;
        }
        return Instantiate(prefab_, parent);
    }

    Prefab<T> prefab_;
    std::vector<Ref<T>> free_;
};

}  // namespace qs
