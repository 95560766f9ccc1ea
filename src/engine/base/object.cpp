/*
 * Registers each object with the current context when it is built and unregisters it on retirement
 * or destruction, so that a `Ref` to it then resolves to null.
 */
#include "engine/base/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace qs {

Object::Object() : handle_(Context::Current().Register(*this)) {}

Object::~Object() { Retire(); }

std::string Object::Describe() const { return TypeName(typeid(*this)); }

void Object::Retire() {
    // After an early `Retire`, the destructor's call finds the handle dead and skips the second
    // unregistering.
    if (IsAlive()) Context::Current().Unregister(handle_);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void ThrowMissingObject(const std::type_info& type) {
    throw MissingObject("used a " + TypeName(type) + " that is missing or destroyed");
}

}  // namespace qs
