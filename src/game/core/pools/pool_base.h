#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace qs {
namespace detail {

/// Switches off every collider at or below a node.
void CloseColliders(Node& node, Include include);

}  // namespace detail

/// Copies of one template under one parent. Active means taken, so switching a copy off
/// gives it back. Destroyed copies are skipped.
template <class T>
class PoolBase {
public:
    /// In order of creation.
    std::vector<Ref<T>> Objects;
    Ref<Node> Parent;

    void CloseAll() {
        ForEachCopy([](Node& copy) { copy.SetActive(false); });
    }
    void SetParentAll() { MoveAllTo(*Parent); }
    void CleanAll() {
        ForEachCopy([](Node& copy) { copy.Destroy(); });
        Objects.clear();
    }

protected:
    PoolBase() = default;
    PoolBase(Prefab<T> prefab, Node& parent) : Parent(parent), prefab_(std::move(prefab)) {}

    /// A new copy, which sleeps until it is first handed out.
    T& Create() {
        const BuildScope scope;
        T& copy = prefab_(*Parent);
        NodeOf(copy).SetActive(false);
        return copy;
    }
    T* FindFree() const {
        for (const Ref<T>& slot : Objects) {
            if (T* copy = slot.Get(); copy && !NodeOf(*copy).IsActiveSelf()) return copy;
        }
        return nullptr;
    }
    static T& Activate(T& copy) {
        NodeOf(copy).SetActive(true);
        return copy;
    }
    void MoveAllTo(Node& parent) {
        ForEachCopy([&](Node& copy) { copy.SetParent(parent); });
    }
    /// By index, since the action may reach code that takes from the pool.
    template <class Action>
    void ForEachCopy(Action action) {
        for (std::size_t i = 0; i < Objects.size(); ++i) {
            if (T* copy = Objects[i].Get()) action(NodeOf(*copy));
        }
    }

private:
    Prefab<T> prefab_;
};

}  // namespace qs
