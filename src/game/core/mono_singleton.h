#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace qs {
namespace detail {

/// The components of one type, and the one of them that answers for it.
struct SingletonCandidates {
    void Add(Component& component);
    Component* Choose();

    std::vector<Ref<Component>> all;
    Ref<Component> chosen;
};

}  // namespace detail

/// Base of the components of which a scene has one.
template <class T>
class MonoSingleton : public Component {
public:
    /// The one found before, else the first on an active node, else none. It never creates one.
    static Ref<T> Instance() { return static_cast<T*>(Slot<Candidates>().Choose()); }

protected:
    MonoSingleton() { Slot<Candidates>().Add(*this); }

private:
    struct Candidates : detail::SingletonCandidates {};
};

}  // namespace qs
