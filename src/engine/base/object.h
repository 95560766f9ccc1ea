#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/base/context.h"

namespace qs {

/// Anything that a `Ref` can point to and that can own listeners, tweens, routines and requests. Nodes and components
/// are objects; so is any plain class that derives from it. A copy is a new object.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle GetHandle() const { return handle_; }
    bool IsAlive() const { return Context::Resolve(handle_) == this; }
    /// What to call it in a message.
    virtual std::string Describe() const;

protected:
    /// Makes every `Ref` to this object read as none, ahead of its memory being freed.
    void Retire();

private:
    Handle handle_;
};

/// Thrown when an empty `Ref`, or one whose target is destroyed, is used.
class MissingObject : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The readable name of a type, for messages.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowMissingObject(const std::type_info& type);

/// The one way to keep another object: reads as none once its target is destroyed, and throws when used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : handle_(object ? object->GetHandle() : Handle{}) {}
    template <std::derived_from<T> U>
    Ref(U& object) : handle_(object.GetHandle()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : handle_(other.GetHandle()) {}

    /// The target, or null. Not to be kept across a frame.
    T* Get() const { return static_cast<T*>(Context::Resolve(handle_)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowMissingObject(typeid(T));
        return *target;
    }
    explicit operator bool() const { return Context::Resolve(handle_) != nullptr; }

    /// The same target as a `U`, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return handle_; }

    /// All references that read as none are equal.
    friend bool operator==(const Ref& a, const Ref& b) {
        return Context::Resolve(a.handle_) == Context::Resolve(b.handle_);
    }

private:
    Handle handle_;
};

/// A `Ref` to an object given by pointer, by reference or by `Ref`.
template <std::derived_from<Object> T>
Ref<T> RefTo(T* object) {
    return object;
}
template <std::derived_from<Object> T>
Ref<T> RefTo(T& object) {
    return object;
}
template <class T>
Ref<T> RefTo(const Ref<T>& object) {
    return object;
}

}  // namespace qs
