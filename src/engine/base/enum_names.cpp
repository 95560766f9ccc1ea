/*
 * Looks up enum members in a list of entries from first to last, so when two share a number or a
 * name, the first one described wins.
 */
#include "engine/base/enum_names.h"

#include <algorithm>

namespace qs::detail {

std::string EnumName(std::span<const EnumEntry> entries, std::int64_t value) {
    const auto found = std::ranges::find(entries, value, &EnumEntry::value);
    return found == entries.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<std::int64_t> ParseEnum(std::span<const EnumEntry> entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &EnumEntry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace qs::detail
