/*
 * Keeps the components of one type in order of construction and remembers which one answers.
 */
#include "game/core/mono_singleton.h"

namespace qs::detail {

void SingletonCandidates::Add(Component& component) {
    // Dead entries are swept only when the vector would otherwise grow.
    if (all.size() == all.capacity()) std::erase(all, nullptr);
    all.push_back(component);
}

Component* SingletonCandidates::Choose() {
    if (Component* known = chosen.Get()) return known;
    for (const auto& candidate : all) {
        if (candidate && candidate->IsAttached() && candidate->node().IsActive()) return (chosen = candidate).Get();
    }
    return nullptr;
}

}  // namespace qs::detail
