/*
 * Keeps an event's listeners in one list of shared pointers, in subscription order. Orphans, whose
 * owner no longer resolves, may stay in the list until a later Subscribe sweeps them, so
 * HasListeners tests the owners and not the size.
 */
#include "engine/base/event.h"

#include <algorithm>

namespace qs {
namespace {

bool IsOrphan(const std::shared_ptr<detail::Listener>& listener) { return !Context::Resolve(listener->owner); }

}  // namespace

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) {}
EventBase::~EventBase() = default;

ListenerId EventBase::Subscribe(std::shared_ptr<detail::Listener> listener) {
    // Sweeping only when the list would grow keeps subscribing cheap and the list bounded.
    if (listeners_.size() == listeners_.capacity()) std::erase_if(listeners_, IsOrphan);
    return {listeners_.emplace_back(std::move(listener))};
}

// Iterates over a copy, since a listener may subscribe, remove or clear during the call, which
// would invalidate iterators into the member list.
void EventBase::Raise(const void* arguments) const {
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) detail::CallGuarded(*listener, arguments);
}

void EventBase::RemoveMethod(Handle owner, detail::MethodId method) {
    std::erase_if(listeners_,
                  [&](const auto& listener) { return listener->owner == owner && listener->method == method; });
}

void EventBase::Remove(const ListenerId& id) { std::erase(listeners_, id.listener.lock()); }

void EventBase::RemoveAll(Ref<Object> owner) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener->owner == owner.GetHandle(); });
}

void EventBase::Clear() { listeners_.clear(); }

bool EventBase::HasListeners() const { return !std::ranges::all_of(listeners_, IsOrphan); }

}  // namespace qs
