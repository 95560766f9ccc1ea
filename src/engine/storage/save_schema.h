#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/storage/save_file.h"

// The save's tables as each version of the file lays them out: reading their values, and upgrading an older file.
namespace qs::save {

/// The schema of files that carry a checksum with each value. Older ones have none, and gain them when opened.
constexpr int ChecksummedVersion = 1;

int SchemaVersion(sqlite3* database);

/// Of one of our own tables.
bool HasChecksums(sqlite3* database, std::string_view table);

/// The tables of a new file, at the latest version.
void CreateTables(sqlite3* database);

struct StoredValues {
    PrefValues values;
    /// Those whose checksum does not match, or that have none in a file that gives every value one.
    PrefKeys failing;
};

/// A checksum that a value has is always checked; one that it lacks fails it only where the schema gives every value
/// one, since a change to a row's layout can also drop its checksum.
StoredValues ReadValues(sqlite3* database);

/// Gives an older file's values and revision their checksums, in one transaction.
void AddChecksums(sqlite3* database, const PrefValues& values);

/// The values of a copy of the save, read in memory so that the copy stays as it is, without those that fail their
/// checksums. None if it is missing or damaged.
std::optional<PrefValues> ReadCopy(const std::filesystem::path& path);

}  // namespace qs::save
