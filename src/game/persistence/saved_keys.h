#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/json_record.h"
#include "engine/storage/save_file.h"

namespace qs {

enum class CloudWritePolicy {
    /// A restore writes it only over a key that this device has.
    ExistingOnly,
    AlwaysRestore,
};

/// Where a cloud property's value lives. The two race homes mean the plain key for as long as there is no race bundle.
enum class CloudHome { PlainKey, RaceCycle, RaceGlobal, RaceBundle };

/// One member of the cloud copy that mirrors one key of the save. Copies in the cloud know the names: never rename one.
struct CloudProperty {
    std::string name;
    std::string key;
    /// Also gives the type.
    std::variant<int, float, std::string> defaultValue;
    CloudWritePolicy policy = CloudWritePolicy::AlwaysRestore;
    CloudHome home = CloudHome::PlainKey;
};

/// A value of the save as a member of the cloud copy holds it.
struct CarriedValue {
    std::string key;
    PrefValue value;
};
using CarriedValues = std::vector<CarriedValue>;

/// One member of the cloud copy that carries a family of keys as a map.
struct CloudMap {
    std::string_view name;
    Json (*read)();
    void (*write)(const Json&);
    bool (*carries)(std::string_view key);
    /// The values that the member, as a copy holds it, carries: each entry's under its key of the save. Throws a
    /// `JsonError` where the member is no map.
    CarriedValues (*entries)(const Json& map);
};

/// The entries of a map member that read as `T`s, each under the key of the save that `keyOf` makes of its name, or
/// under its name; the others carry nothing. Throws a `JsonError` where the member is no map.
template <class T>
CarriedValues CarriedEntries(const Json& map, std::string (*keyOf)(std::string_view name) = nullptr) {
    CarriedValues values;
    for (const auto& [name, value] : map.Members()) {
        try {
            values.push_back({keyOf ? keyOf(name) : name, FromJson<T>(value)});
        } catch (const JsonError&) {
        }
    }
    return values;
}

/// Whether the cloud copy carries a key of the save, declared where the code that stores the key declares it. Each
/// declaration is an object at namespace scope, which stands before `main`, as the game library is linked whole:
///
///     const SavedKey InventoryKey = SavedKey::Carried({"InventorySave", InventoryManager::SaveKey, ""});
///     const SavedKey QualityKey = SavedKey::DeviceOnly(QualityKey);
///
/// A key that nothing declares is kept on the device, and fails the test that plays a long campaign.
class SavedKey {
public:
    /// As a member of the cloud copy.
    static SavedKey Carried(CloudProperty property);
    /// As entries of a map member of the cloud copy.
    static SavedKey Carried(CloudMap map);
    /// Kept on this device only.
    static SavedKey DeviceOnly(std::string_view key);
    /// Every key that begins with `prefix`, kept on this device only.
    static SavedKey DeviceOnlyFamily(std::string_view prefix);

private:
    SavedKey() = default;
};

/// The simple members of the cloud copy, by name, but for the race bundle: it comes last, as its restore replaces the
/// race values.
std::span<const CloudProperty> CloudProperties();
/// Its map members, by name; they follow the simple ones.
std::span<const CloudMap> CloudMaps();

enum class SavedKeyKind { Undeclared, Carried, DeviceOnly };
/// How a key is declared; the campaign test asks it, nothing in the game does.
SavedKeyKind KindOfSavedKey(std::string_view key);

}  // namespace qs
