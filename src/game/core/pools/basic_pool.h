#pragma once

#include "game/core/pools/pool_base.h"

namespace qs {

/// A pool that makes one more copy whenever all are in use.
template <class T>
class BasicPool : public PoolBase<T> {
public:
    using PoolBase<T>::Objects;
    using PoolBase<T>::SetParentAll;

    /// Not usable until a real one is assigned to it.
    BasicPool() = default;
    BasicPool(Prefab<T> prefab, Node& parent, int capacity) : PoolBase<T>(std::move(prefab), parent) {
        AddCapacity(capacity);
    }

    /// The first free copy, activated.
    T& GetInstance() {
        if (T* free = this->FindFree()) return this->Activate(*free);
        AddCapacity(1);
        return this->Activate(*Objects.back());
    }

    void AddCapacity(int capacity) {
        for (int i = 0; i < capacity; ++i) Objects.push_back(this->Create());
    }

    /// Grows, or drops the free copies beyond `capacity`. Those in use stay.
    void SetCapacity(int capacity) {
        AddCapacity(capacity - Count(Objects));
        for (int i = Count(Objects) - 1; i >= std::max(capacity, 0); --i) {
            T* copy = Objects[i].Get();
            if (copy && NodeOf(*copy).IsActiveSelf()) continue;
            Objects.erase(Objects.begin() + i);
            if (copy) NodeOf(*copy).Destroy();
        }
    }

    /// Lets a copy live on outside the pool.
    void Remove(T& copy) { std::erase(Objects, Ref<T>(copy)); }

    /// Later copies are still made under `Parent`.
    void SetParentAll(Node& parent) { this->MoveAllTo(parent); }

    void CloseColliders() {
        this->ForEachCopy([](Node& copy) { detail::CloseColliders(copy, Include::ActiveOnly); });
    }
};

}  // namespace qs
