/*
 * Reads the tables of a save, with or without a checksum column, and brings older files up to the
 * checksummed version. The version number decides how a missing checksum is taken: ReadValues lets
 * it pass below ChecksummedVersion and counts it as failing from there on. AddChecksums therefore
 * raises the number last, in the same transaction as the checksums. ReadCopy runs the same reading
 * over a copy held in memory.
 */
#include "engine/storage/save_schema.h"

#include <fmt/format.h>

#include <cstring>
#include <memory>
#include <utility>

#include "engine/base/files.h"
#include "engine/storage/save_checksum.h"
#include "engine/storage/sqlite_statement.h"

namespace qs::save {

int SchemaVersion(sqlite3* database) {
    // SQLite keeps this number in the file's header and starts it at 0, so a file that never set
    // it counts as older than ChecksummedVersion.
    Statement version(database, "PRAGMA user_version");
    return version.NextRow() ? static_cast<int>(version.Integer(0)) : 0;
}

bool HasChecksums(sqlite3* database, std::string_view table) {
    Statement found(database,
                    fmt::format("SELECT 1 FROM pragma_table_info('{}') WHERE name = 'checksum'", table).c_str());
    return found.NextRow();
}

void CreateTables(sqlite3* database) {
    // The value columns have no type, so SQLite keeps numbers and texts as they were bound, and
    // Statement::Value can tell them apart.
    Execute(database, fmt::format("CREATE TABLE prefs(key TEXT PRIMARY KEY, value, checksum);"
                                  "CREATE TABLE meta(key TEXT PRIMARY KEY, value, checksum);"
                                  "PRAGMA user_version = {}",
                                  ChecksummedVersion)
                          .c_str());
}

StoredValues ReadValues(sqlite3* database) {
    const bool required = SchemaVersion(database) >= ChecksummedVersion;
    StoredValues stored;
    // The NULL stands in for the missing column, so that the loop can ask for column 2 either way.
    Statement rows(database, HasChecksums(database, "prefs") ? "SELECT key, value, checksum FROM prefs"
                                                             : "SELECT key, value, NULL FROM prefs");
    while (rows.NextRow()) {
        std::string key = rows.Text(0);
        // The game never stores one, so a value that reads as none has been damaged.
        if (rows.IsNull(1)) {
            if (required) stored.failing.insert(std::move(key));
            continue;
        }
        PrefValue value = rows.Value(1);
        const bool fails = rows.IsNull(2) ? required : rows.Integer(2) != ValueChecksum(key, value);
        // The key is copied, since the next line moves it. A failing value still goes into
        // `values`; leaving it out is up to the caller, as ReadCopy does.
        if (fails) stored.failing.insert(key);
        stored.values.insert_or_assign(std::move(key), std::move(value));
    }
    return stored;
}

void AddChecksums(sqlite3* database, const PrefValues& values) {
    Execute(database, "BEGIN");
    try {
        for (const char* table : {"prefs", "meta"}) {
            if (!HasChecksums(database, table)) {
                Execute(database, fmt::format("ALTER TABLE {} ADD COLUMN checksum", table).c_str());
            }
        }
        // Under the new version ReadValues would report a row without a value as failing.
        Execute(database, "DELETE FROM prefs WHERE value IS NULL");
        // A checksum that is already there stays, so a value that does not match it is not given
        // one that does.
        Statement fill(database, "UPDATE prefs SET checksum = ? WHERE key = ? AND checksum IS NULL");
        for (const auto& [key, value] : values) fill.Run(ValueChecksum(key, value), key);
        Statement revision(database, "SELECT value FROM meta WHERE key = 'revision' AND checksum IS NULL");
        if (revision.NextRow()) {
            Statement fillRevision(database, "UPDATE meta SET checksum = ? WHERE key = 'revision'");
            fillRevision.Run(RevisionChecksum(revision.Integer(0)));
        }
        Execute(database, fmt::format("PRAGMA user_version = {}", ChecksummedVersion).c_str());
        Execute(database, "COMMIT");
    } catch (const SaveError&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<PrefValues> ReadCopy(const std::filesystem::path& path) {
    const auto bytes = ReadFile(path);
    constexpr std::size_t HeaderSize = 100;
    if (!bytes || bytes->size() < HeaderSize) return std::nullopt;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(":memory:", &opened);
    // SQLite can hand out a handle even when opening fails, so it gets its owner before the status
    // is looked at.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    auto* memory = static_cast<unsigned char*>(sqlite3_malloc64(bytes->size()));
    if (status != SQLITE_OK || !memory) {
        sqlite3_free(memory);
        return std::nullopt;
    }
    std::memcpy(memory, bytes->data(), bytes->size());
    // A copy of a save in WAL mode says so in its header, and memory has no log: it is read as a plain journal.
    constexpr std::size_t WriteVersion = 18, ReadVersion = 19;
    // In these two bytes 2 means WAL and 1 a rollback journal, so 2 becomes 1 and 1 stays.
    for (const std::size_t at : {WriteVersion, ReadVersion}) memory[at] = std::min<unsigned char>(memory[at], 1);
    const auto size = static_cast<sqlite3_int64>(bytes->size());
    // The flag hands the buffer to SQLite, which frees it on close and also when this call fails,
    // so no path below frees it.
    if (sqlite3_deserialize(database.get(), "main", memory, size, size, SQLITE_DESERIALIZE_FREEONCLOSE) != SQLITE_OK) {
        return std::nullopt;
    }
    try {
        CheckIntegrity(database.get());
        StoredValues stored = ReadValues(database.get());
        for (const std::string& key : stored.failing) stored.values.erase(key);
        return std::move(stored.values);
    } catch (const SaveError&) {
        return std::nullopt;
    }
}

}  // namespace qs::save
