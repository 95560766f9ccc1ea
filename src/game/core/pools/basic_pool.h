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

/// What the copies of a pool of many tell it.
template <class T>
struct Returns {
    /// Those that have been given back, the last at the end; some may have been taken again since.
    std::vector<Ref<T>> copies;
    /// Those switched on in an active part of the scene.
    int active = 0;
};

/// Tells a pool when its copy has been given back.
template <class T>
class ReturnsToPool final : public Component {
public:
    ReturnsToPool(std::shared_ptr<Returns<T>> returns, T& copy) : returns_(std::move(returns)), copy_(copy) {}

private:
    void OnEnable() override { ++returns_->active; }
    void OnDisable() override {
        --returns_->active;
        returns_->copies.push_back(copy_);
    }

    std::shared_ptr<Returns<T>> returns_;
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
        if (reuse == Reuse::LastReturned) returns_ = std::make_shared<detail::Returns<T>>();
        AddCapacity(capacity);
    }

    /// A free copy, activated.
    T& GetInstance() {
        if (returns_) {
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
            if (!returns_) continue;
            NodeOf(copy).template Add<detail::ReturnsToPool<T>>(returns_, copy);
            returns_->copies.push_back(copy);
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
        if (!returns_) return;
        // First, as one in use reports itself given back as it goes.
        if (auto* reporter = NodeOf(copy).template Get<detail::ReturnsToPool<T>>()) reporter->Destroy();
        std::erase(returns_->copies, Ref<T>(copy));
    }

    /// Later copies are still made under `Parent`.
    void SetParentAll(Node& parent) { this->MoveAllTo(parent); }

    /// For a pool of many: the copies in use and in an active part of the scene, counted without a search.
    int ActiveCount() const { return returns_ ? returns_->active : 0; }

    void CloseColliders() {
        this->ForEachCopy([](Node& copy) { detail::CloseColliders(copy, Include::ActiveOnly); });
    }

private:
    T* TakeReturned() {
        std::vector<Ref<T>>& returned = returns_->copies;
        std::vector<Ref<T>> hidden;
        T* free = nullptr;
        while (!free && !returned.empty()) {
            Ref<T> entry = std::move(returned.back());
            returned.pop_back();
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
        returned.insert(returned.begin(), hidden.begin(), hidden.end());
        return free;
    }

    std::shared_ptr<detail::Returns<T>> returns_;
};

}  // namespace qs
