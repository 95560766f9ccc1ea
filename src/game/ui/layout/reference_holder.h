#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace qs {

/// Lets a template hand out its parts by name.
/// A piece of the UI kit that no screen uses yet, kept for the screens to come.
class ReferenceHolder final : public Component {
public:
    struct ReferenceEntry {
        std::string name;
        Ref<Component> component;
    };

    std::vector<ReferenceEntry> references;

    /// Call it before the first lookup. Of entries with one name the first wins.
    void InitializeCache();

    /// None when the name is unknown or its component is no `T`.
    template <class T = Component>
    Ref<T> GetReference(const std::string& name) const {
        const auto found = referenceCache.find(name);
        return found == referenceCache.end() ? nullptr : found->second.template As<T>();
    }
    template <class T>
    bool TryGetReference(const std::string& name, Ref<T>& component) const {
        return static_cast<bool>(component = GetReference<T>(name));
    }
    std::vector<std::string> GetAllReferenceKeys() const;

private:
    std::map<std::string, Ref<Component>> referenceCache;
};

}  // namespace qs
