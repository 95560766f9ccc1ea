#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace qs {

enum class CloudWritePolicy {
    /// A restore writes it only over a key that this device has.
    ExistingOnly,
    AlwaysRestore,
};

/// Where a cloud property's value lives. The two race homes mean the plain key for as long as there is no race bundle.
enum class CloudHome { PlainKey, RaceCycle, RaceGlobal, RaceBundle };

/// One member of the cloud copy that mirrors one key of the save.
struct CloudProperty {
    std::string_view name;
    std::string_view key;
    /// Also gives the type.
    std::variant<int, float, std::string> defaultValue;
    CloudWritePolicy policy = CloudWritePolicy::AlwaysRestore;
    CloudHome home = CloudHome::PlainKey;
};

/// In the order of a restore, in which the race bundle comes after the race values that it replaces.
std::span<const CloudProperty> CloudProperties();

}  // namespace qs
