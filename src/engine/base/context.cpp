/*
 * Keeps the one current context, its typed slots and its table of live objects. Slots are looked
 * up by key in `values_`, while `slots_` remembers the filling order for the destructor.
 */
#include "engine/base/context.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/base/object.h"

namespace qs {

Context::Context() {
    if (current_) throw std::logic_error("a context exists already");
    current_ = this;
}

Context::~Context() {
    // Newest first: a slot may use those that were filled before it, also while it is destroyed.
    while (!slots_.empty()) EmptySlot(slots_.back().key);
    current_ = nullptr;
}

Context& Context::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("nothing provides " + TypeName(type));
}

std::size_t Context::NewKey() {
    static std::atomic<std::size_t> keys = 0;
    return keys++;
}

void Context::FillSlot(std::size_t key, void* value, void (*destroy)(void*)) {
    EmptySlot(key);
    slots_.push_back({key, value, destroy});
    if (key >= values_.size()) values_.resize(key + 1);
    values_[key] = value;
}

void Context::EmptySlot(std::size_t key) {
    const auto found = std::ranges::find(slots_, key, &FilledSlot::key);
    if (found == slots_.end()) return;
    // Copied and taken off both lists before the value is destroyed, so its destructor finds the
    // slot empty and may itself fill or empty others.
    const FilledSlot slot = *found;
    slots_.erase(found);
    values_[key] = nullptr;
    slot.destroy(slot.value);
}

Handle Context::Register(Object& object) {
    if (freeIndexes_.empty()) {
        freeIndexes_.push_back(static_cast<std::uint32_t>(objects_.size()));
        objects_.emplace_back();
    }
    const std::uint32_t index = freeIndexes_.back();
    freeIndexes_.pop_back();
    objects_[index].object = &object;
    return {index, objects_[index].generation};
}

void Context::Unregister(Handle handle) {
    // The raised generation makes old handles stale: after {4, 1} is released, the next object at
    // index 4 gets {4, 2}.
    objects_[handle.index] = {nullptr, handle.generation + 1};
    freeIndexes_.push_back(handle.index);
}

}  // namespace qs
