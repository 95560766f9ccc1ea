#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"

namespace qs {

/// Names one subscription, to remove a lambda again.
struct ListenerId {
    std::weak_ptr<detail::Listener> listener;
};

/// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase();
    ~EventBase();
    /// Listeners subscribed to one event, so a copy starts without any.
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&) { return *this; }

    /// Removes every subscription of this method of this owner.
    template <class Owner, class Method>
    void Remove(Owner&& owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "remove a lambda by its ListenerId");
        RemoveMethod(RefTo(owner).GetHandle(), detail::MethodId::Of(method));
    }
    /// Nothing in the game removes a listener by its id yet: owners end theirs; tests do.
    void Remove(const ListenerId& id);
    void RemoveAll(Ref<Object> owner);
    void Clear();
    bool HasListeners() const;

protected:
    ListenerId Subscribe(std::shared_ptr<detail::Listener> listener);
    void Raise(const void* arguments) const;

private:
    void RemoveMethod(Handle owner, detail::MethodId method);

    std::vector<std::shared_ptr<detail::Listener>> listeners_;
};

/// A synchronous, re-entrant event. Raising it calls a snapshot of its listeners in subscription order, skipping those
/// whose owner is gone; an error in one is logged and the next still runs.
template <class... Args>
class Event : public EventBase {
public:
    /// Subscribes a method of `owner`, or a lambda, until `owner` ends. It takes all of the arguments or none.
    template <class Owner, class Function>
    ListenerId Add(Owner&& owner, Function function) {
        return Subscribe(detail::Bind<Args...>(RefTo(owner), std::move(function)));
    }

    void Invoke(const Args&... args) const {
        const std::tuple<const Args&...> arguments(args...);
        Raise(&arguments);
    }
};

}  // namespace qs
