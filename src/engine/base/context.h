#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace qs {

class Object;

/// Names one object for as long as it lives. Generation 0 names nothing.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

/// Everything that lasts for one launch: the table of live objects and one typed slot for each system, service and
/// cache. There is one context at a time; making a new one is a relaunch.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static bool Exists() { return current_ != nullptr; }
    static Context& Current() { return current_ ? *current_ : ThrowMissing(typeid(Context)); }

    /// The object that a handle names, or null once it is gone.
    static Object* Resolve(Handle handle) {
        if (!current_ || handle.index >= current_->objects_.size()) return nullptr;
        const Entry& entry = current_->objects_[handle.index];
        return entry.generation == handle.generation ? entry.object : nullptr;
    }
    /// Starts bringing what `Resolve` reads of a handle into the cache, for a loop that will resolve it soon.
    static void Prefetch(Handle handle) {
        if (current_ && handle.index < current_->objects_.size()) __builtin_prefetch(&current_->objects_[handle.index]);
    }

    /// The slot's value, or null when nothing has filled it yet.
    template <class T>
    T* Find() const {
        const std::size_t key = KeyOf<T>();
        return key < values_.size() ? static_cast<T*>(values_[key]) : nullptr;
    }

    /// Fills a slot, replacing what it held.
    template <class T, class Implementation>
    Implementation& Provide(std::unique_ptr<Implementation> value) {
        Implementation& provided = *value;
        FillSlot(KeyOf<T>(), static_cast<T*>(value.release()), [](void* old) { delete static_cast<T*>(old); });
        return provided;
    }

    /// The slot's value, default-constructed on first use. An interface must have been provided.
    template <class T>
    T& Get() {
        if (T* value = Find<T>()) return *value;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::unique_ptr<T>(new T()));
        } else {
            ThrowMissing(typeid(T));
        }
    }

    /// Destroys the slot's value.
    template <class T>
    void Reset() {
        EmptySlot(KeyOf<T>());
    }

private:
    friend class Object;

    struct Entry {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    struct FilledSlot {
        std::size_t key;
        void* value;
        void (*destroy)(void*);
    };

    /// A number for each type of slot, the same in every context; they are handed out as the types are first used.
    template <class T>
    static std::size_t KeyOf() {
        static const std::size_t key = NewKey();
        return key;
    }
    static std::size_t NewKey();

    [[noreturn]] static Context& ThrowMissing(const std::type_info& type);
    void FillSlot(std::size_t key, void* value, void (*destroy)(void*));
    void EmptySlot(std::size_t key);
    Handle Register(Object& object);
    void Unregister(Handle handle);

    static inline Context* current_ = nullptr;

    std::vector<Entry> objects_;
    std::vector<std::uint32_t> freeIndexes_;
    std::vector<FilledSlot> slots_;  // in filling order
    /// By key; null where nothing fills the slot.
    std::vector<void*> values_;
};

/// The one `T` of this launch: how systems, services and whatever outlives a scene are reached.
template <class T>
T& Slot() {
    return Context::Current().Get<T>();
}

}  // namespace qs
