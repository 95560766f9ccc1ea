/*
 * Copies the named parts into a map that the lookups read, so a later change to `references` shows
 * only after another `InitializeCache`.
 */
#include "game/ui/layout/reference_holder.h"

namespace qs {

void ReferenceHolder::InitializeCache() {
    referenceCache.clear();
    for (const auto& [name, component] : references) {
        if (!name.empty() && component) referenceCache.emplace(name, component);
    }
}

std::vector<std::string> ReferenceHolder::GetAllReferenceKeys() const {
    std::vector<std::string> keys;
    for (const auto& [name, component] : referenceCache) keys.push_back(name);
    return keys;
}

}  // namespace qs
