#pragma once

#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/object.h"

namespace qs {
namespace detail {

/// The bytes of a member-function pointer, by which a listener is found again. All zero for a lambda.
struct MethodId {
    const void* words[2] = {};
    bool operator==(const MethodId&) const = default;

    template <class Function>
    static MethodId Of([[maybe_unused]] const Function& function) {
        MethodId id;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof id.words);
            std::memcpy(id.words, &function, sizeof function);
        }
        return id;
    }
};

/// A function bound to an owner, with its argument types erased so that events share one implementation.
struct Listener {
    virtual ~Listener() = default;
    virtual void Call(Object& owner, const void* arguments) = 0;

    Handle owner;
    MethodId method;
};

template <class Owner, class Function, class... Args>
struct BoundListener final : Listener {
    explicit BoundListener(Function bound) : function(std::move(bound)) {}

    void Call(Object& self, const void* arguments) override {
        Call(self, *static_cast<const std::tuple<const Args&...>*>(arguments), std::index_sequence_for<Args...>());
    }

    /// A listener takes either all of the arguments or none.
    template <std::size_t... I>
    void Call([[maybe_unused]] Object& self, [[maybe_unused]] const std::tuple<const Args&...>& arguments,
              std::index_sequence<I...>) {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                function(std::get<I>(arguments)...);
            } else {
                function();
            }
        } else if constexpr (std::is_invocable_v<Function, Owner&, const Args&...>) {
            (static_cast<Owner&>(self).*function)(std::get<I>(arguments)...);
        } else {
            (static_cast<Owner&>(self).*function)();
        }
    }

    Function function;
};

/// Calls a listener unless its owner is gone; an error that escapes it is logged.
void CallGuarded(Listener& listener, const void* arguments);

/// One allocation for the listener and its count.
template <class... Args, class Owner, class Function>
std::shared_ptr<Listener> Bind(Ref<Owner> owner, Function function) {
    const MethodId method = MethodId::Of(function);
    auto listener = std::make_shared<BoundListener<Owner, Function, Args...>>(std::move(function));
    listener->owner = owner.GetHandle();
    listener->method = method;
    return listener;
}

}  // namespace detail

/// A function to be called later, for as long as its owner lives: `{this, &Panel::Close}` or `{this, [this] { ... }}`.
/// Calling an empty one, or one whose owner is gone, does nothing. An error that escapes it is logged.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Owner, class Function>
    Callback(Owner&& owner, Function function) : listener_(detail::Bind<Args...>(RefTo(owner), std::move(function))) {}

    explicit operator bool() const { return listener_ && Context::Resolve(listener_->owner); }

    void operator()(const Args&... args) const {
        // The copy keeps the function alive should it replace this very callback.
        if (const auto listener = listener_) {
            const std::tuple<const Args&...> arguments(args...);
            detail::CallGuarded(*listener, &arguments);
        }
    }

private:
    std::shared_ptr<detail::Listener> listener_;
};

}  // namespace qs
