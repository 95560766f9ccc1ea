/*
 * Collects the declarations of saved keys and answers from them what the cloud copy carries and
 * how a key is declared. The SavedKey factories append to the lists while the namespace-scope
 * objects are built, and the first call for the properties or maps afterwards sorts them. The
 * returned spans view the lists themselves, so a declaration made later could leave them dangling.
 */
#include "game/persistence/saved_keys.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "services/publisher/analytics.h"

namespace qs {
namespace {

/// Filled before `main` and only read after it.
struct Declarations {
    std::vector<CloudProperty> properties;
    std::vector<CloudMap> maps;
    std::vector<std::string> deviceKeys;
    std::vector<std::string> deviceFamilies;
    bool sorted = false;

    Declarations& Sorted() {
        if (!sorted) {
            // False sorts before true, so a property that lives in the race bundle lands behind
            // all the others; within each group the name decides.
            std::ranges::sort(properties, {}, [](const CloudProperty& property) {
                return std::pair(property.home == CloudHome::RaceBundle, std::string_view(property.name));
            });
            std::ranges::sort(maps, {}, &CloudMap::name);
            sorted = true;
        }
        return *this;
    }
};

// Built on first use, as the declaring objects sit in several source files and the language leaves
// the order of their construction open.
Declarations& Declared() {
    static Declarations declarations;
    return declarations;
}

Declarations& Declare() {
    Declarations& declarations = Declared();
    // The new entry is appended at the end, so the next reader has to sort again.
    declarations.sorted = false;
    return declarations;
}

}  // namespace

namespace {

// Keys that the services below the game store.
const SavedKey SavedKeys[] = {SavedKey::DeviceOnly(Analytics::CurrentLevelKey)};

}  // namespace

SavedKey SavedKey::Carried(CloudProperty property) {
    Declare().properties.push_back(std::move(property));
    return {};
}

SavedKey SavedKey::Carried(CloudMap map) {
    Declare().maps.push_back(map);
    return {};
}

SavedKey SavedKey::DeviceOnly(std::string_view key) {
    Declare().deviceKeys.emplace_back(key);
    return {};
}

SavedKey SavedKey::DeviceOnlyFamily(std::string_view prefix) {
    Declare().deviceFamilies.emplace_back(prefix);
    return {};
}

std::span<const CloudProperty> CloudProperties() { return Declared().Sorted().properties; }

std::span<const CloudMap> CloudMaps() { return Declared().Sorted().maps; }

SavedKeyKind KindOfSavedKey(std::string_view key) {
    // These searches do not depend on order, so nothing is sorted here. Carried is tested first
    // and wins over a device-only declaration of the same key.
    const Declarations& declared = Declared();
    if (std::ranges::find(declared.properties, key, &CloudProperty::key) != declared.properties.end() ||
        std::ranges::any_of(declared.maps, [&](const CloudMap& map) { return map.carries(key); }))
        return SavedKeyKind::Carried;
    if (std::ranges::find(declared.deviceKeys, key) != declared.deviceKeys.end() ||
        std::ranges::any_of(declared.deviceFamilies,
                            [&](const std::string& family) { return key.starts_with(family); }))
        return SavedKeyKind::DeviceOnly;
    return SavedKeyKind::Undeclared;
}

}  // namespace qs
