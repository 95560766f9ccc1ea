#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/storage/save_file.h"

// The save's tables as each version of the file lays them out: reading their values, and upgrading an older file.
namespace qs::save {

/// The schema of files that carry a checksum with each value. Older ones have none, and gain them when opened.
constexpr int ChecksummedVersion = 1;

/// The newest schema that this build can read and write.
constexpr int LatestVersion = ChecksummedVersion;

int SchemaVersion(sqlite3* database);

/// Throws `SaveError` where a file's schema is newer than this build knows: a newer version of the game made it, and
/// only that one may write into it.
void RefuseNewer(int version);

/// The schema of a save file, as its header gives it, read without opening it as a database, so that nothing about
/// it changes: 0 where it has no header.
int HeaderSchemaVersion(const std::filesystem::path& file);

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
/// checksums. None if it is missing or damaged, or of a newer schema.
std::optional<PrefValues> ReadCopy(const std::filesystem::path& path);

}  // namespace qs::save
