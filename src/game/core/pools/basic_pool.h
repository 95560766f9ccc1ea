#pragma once

#include <memory>

#include "game/core/pools/pool_base.h"

namespace qs {

/// Which free copy a pool hands out.
enum class Reuse {
    /// The first in the order of making, for copies that are shown in that order.
    InOrder,
    /// The one given back last, found without a search: for many copies that come and go, as shots do.
    LastReturned,
};

namespace detail {

/// Tells a pool when its copy has been given back.
template <class T>
class ReturnsToPool final : public Component {
public:
    ReturnsToPool(std::shared_ptr<std::vector<Ref<T>>> returned, T& copy)
        : returned_(std::move(returned)), copy_(copy) {}

private:
    void OnDisable() override { returned_->push_back(copy_); }

    std::shared_ptr<std::vector<Ref<T>>> returned_;
    Ref<T> copy_;
};

}  // namespace detail

/// A pool that makes one more copy whenever all are in use.
template <class T>
class BasicPool : public PoolBase<T> {
public:
    using PoolBase<T>::Objects;
    using PoolBase<T>::SetParentAll;

    /// Not usable until a real one is assigned to it.
    BasicPool() = default;
    BasicPool(Prefab<T> prefab, Node& parent, int capacity, Reuse reuse = Reuse::InOrder)
        : PoolBase<T>(std::move(prefab), parent) {
        if (reuse == Reuse::LastReturned) returned_ = std::make_shared<std::vector<Ref<T>>>();
        AddCapacity(capacity);
    }

    /// A free copy, activated.
    T& GetInstance() {
        if (returned_) {
            if (T* free = TakeReturned()) return this->Activate(*free);
        } else if (T* free = this->FindFree()) {
            return this->Activate(*free);
        }
        AddCapacity(1);
        return this->Activate(*Objects.back());
    }

    void AddCapacity(int capacity) {
        for (int i = 0; i < capacity; ++i) {
            T& copy = this->Create();
            Objects.push_back(copy);
            if (!returned_) continue;
            NodeOf(copy).template Add<detail::ReturnsToPool<T>>(returned_, copy);
            returned_->push_back(copy);
        }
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
    void Remove(T& copy) {
        std::erase(Objects, Ref<T>(copy));
        if (!returned_) return;
        std::erase(*returned_, Ref<T>(copy));
        if (auto* reporter = NodeOf(copy).template Get<detail::ReturnsToPool<T>>()) reporter->Destroy();
    }

    /// Later copies are still made under `Parent`.
    void SetParentAll(Node& parent) { this->MoveAllTo(parent); }

    void CloseColliders() {
        this->ForEachCopy([](Node& copy) { detail::CloseColliders(copy, Include::ActiveOnly); });
    }

private:
    T* TakeReturned() {
        std::vector<Ref<T>> hidden;
        T* free = nullptr;
        while (!free && !returned_->empty()) {
            Ref<T> entry = std::move(returned_->back());
            returned_->pop_back();
            T* copy = entry.Get();
            if (!copy) continue;
            const Node& node = NodeOf(*copy);
            if (!node.IsActiveSelf()) {
                free = copy;
            } else if (!node.IsActive()) {
                // Reported when its parent hid it: it may yet be switched off unseen, which it could not report.
                hidden.push_back(std::move(entry));
            }
            // Otherwise given back more than once, or taken again since.
        }
        returned_->insert(returned_->begin(), hidden.begin(), hidden.end());
        return free;
    }

    /// Those that have been given back, the last at the end; some may have been taken again since.
    std::shared_ptr<std::vector<Ref<T>>> returned_;
};

}  // namespace qs
