#pragma once

#include <cstdint>
#include <string_view>

#include "engine/storage/save_file.h"

// The CRC-32 that the save stores beside each value and its revision, so that a change on the disk shows.
namespace qs::save {

/// Of a key and its value as the game reads it, so that a change to either, or to the value's type, shows.
std::int64_t ValueChecksum(std::string_view key, const PrefValue& value);

/// Of the save's revision. A name of its own, so that no bare number meant as a value takes it.
std::int64_t RevisionChecksum(std::int64_t revision);

}  // namespace qs::save
