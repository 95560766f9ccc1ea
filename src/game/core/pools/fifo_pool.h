#pragma once

#include <functional>
#include <stdexcept>

#include "game/core/pools/pool_base.h"

namespace qs {

/// A pool of fixed size that takes its copies back in turn when all are in use.
/// Nothing in the game uses it yet, as `BasicPool` serves every pool so far; it is kept for a pool of fixed size.
template <class T>
class FifoPool : public PoolBase<T> {
public:
    using PoolBase<T>::Objects;
    using PoolBase<T>::SetParentAll;

    /// One without slots.
    FifoPool() = default;
    FifoPool(Prefab<T> prefab, Node& parent, int capacity) : PoolBase<T>(prefab, parent) {
        if (!prefab) throw std::invalid_argument("prefab");
        if (capacity <= 0) throw std::out_of_range("capacity: Capacity must be > 0");
        for (int i = 0; i < capacity; ++i) Objects.push_back(this->Create());
    }

    int Capacity() const { return Count(Objects); }

    /// An active copy, or none from a pool without slots. `onReuse` resets one that is taken back.
    Ref<T> GetInstance(const std::function<void(T&)>& onReuse = {}) {
        if (T* free = this->FindFree()) return this->Activate(*free);
        if (Objects.empty()) return nullptr;

        const int index = std::exchange(reuseIndex, (reuseIndex + 1) % Capacity());
        if (!Objects[index]) Objects[index] = this->Create();
        T& copy = *Objects[index];
        if (onReuse) onReuse(copy);
        return this->Activate(copy);
    }

    void CloseAll() {
        PoolBase<T>::CloseAll();
        reuseIndex = 0;
    }
    void CleanAll() {
        PoolBase<T>::CleanAll();
        reuseIndex = 0;
    }
    void SetParentAll(Node& parent) {
        this->Parent = parent;
        SetParentAll();
    }
    void CloseColliders() {
        this->ForEachCopy([](Node& copy) { detail::CloseColliders(copy, Include::Inactive); });
    }

private:
    int reuseIndex = 0;
};

}  // namespace qs
