#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <boost/crc.hpp>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

class DamageError : public SaveError {
public:
    using SaveError::SaveError;
};

void Check(sqlite3* database, int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the file lacks our tables or has a foreign format.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        throw DamageError(sqlite3_errmsg(database));
    }
    const int code = status & 0xff;
    const int system = sqlite3_system_errno(database);
    const bool full = code == SQLITE_FULL || system == ENOSPC || system == EDQUOT;
    const bool locked = code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM;
    throw SaveError(sqlite3_errmsg(database), full     ? SaveError::Kind::DiskFull
                                              : locked ? SaveError::Kind::CannotWrite
                                                       : SaveError::Kind::Other);
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    /// Runs a statement that returns no rows.
    template <class... Values>
    void Run(const Values&... values) {
        try {
            int index = 0;
            (Check(database_, Bind(++index, values)), ...);
            NextRow();
        } catch (const SaveError&) {
            sqlite3_reset(statement_);
            throw;
        }
        sqlite3_reset(statement_);
    }

    bool NextRow() {
        const int status = sqlite3_step(statement_);
        Check(database_, status);
        return status == SQLITE_ROW;
    }

    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }

    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

    std::string Text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

    PrefValue Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return static_cast<int>(std::clamp<std::int64_t>(Integer(column), INT_MIN, INT_MAX));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            default: return Text(column);
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(statement_, index, value); }
    int Bind(int index, std::int64_t value) { return sqlite3_bind_int64(statement_, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(statement_, index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw DamageError("the integrity check failed");
}

/// Closing would fold the write-ahead log into the file; a file that may be damaged must stay as it was found.
void LeaveUntouchedOnClose(sqlite3* database, bool untouched) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, untouched ? 1 : 0, nullptr);
}

/// SQLite makes a new file readable by all, and gives its journal and shared memory the file's own mode: so the file
/// is made first, for its owner alone, and those of an earlier version are narrowed, journals and all.
void MakeOwnerOnly(const fs::path& database) {
    const int made = ::open(database.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) ::close(made);
    KeepToOwnerWithKin(database);
}

/// The schema of files that carry a checksum with each value. Older ones have none, and gain them when opened.
constexpr int ChecksummedVersion = 1;

/// The CRC-32 of a key and its value as the game reads it, so that a change to either, or to the value's type, shows.
class Checksum {
public:
    explicit Checksum(std::string_view key) {
        Add(key.size());
        crc_.process_bytes(key.data(), key.size());
    }
    Checksum(std::string_view key, const PrefValue& value) : Checksum(key) {
        crc_.process_byte(static_cast<unsigned char>(value.index()));
        std::visit([this](const auto& typed) { Add(typed); }, value);
    }
    Checksum(std::string_view key, std::int64_t value) : Checksum(key) { Add(static_cast<std::uint64_t>(value)); }

    std::int64_t Value() const { return crc_.checksum(); }

private:
    /// Little-endian, so that a file reads alike on any device.
    void Add(std::uint64_t number) {
        for (int byte = 0; byte < 8; ++byte) crc_.process_byte(static_cast<unsigned char>(number >> (8 * byte)));
    }
    void Add(int number) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(number))); }
    void Add(float number) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(number))); }
    void Add(const std::string& text) { crc_.process_bytes(text.data(), text.size()); }

    boost::crc_32_type crc_;
};

int SchemaVersion(sqlite3* database) {
    Statement version(database, "PRAGMA user_version");
    return version.NextRow() ? static_cast<int>(version.Integer(0)) : 0;
}

/// Of one of our own tables.
bool HasChecksums(sqlite3* database, std::string_view table) {
    Statement found(database,
                    fmt::format("SELECT 1 FROM pragma_table_info('{}') WHERE name = 'checksum'", table).c_str());
    return found.NextRow();
}

struct StoredValues {
    PrefValues values;
    /// Those whose checksum does not match, or that have none in a file that gives every value one.
    PrefKeys failing;
};

/// A checksum that a value has is always checked; one that it lacks fails it only where the schema gives every value
/// one, since a change to a row's layout can also drop its checksum.
StoredValues ReadValues(sqlite3* database) {
    const bool required = SchemaVersion(database) >= ChecksummedVersion;
    StoredValues stored;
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
        const bool fails = rows.IsNull(2) ? required : rows.Integer(2) != Checksum(key, value).Value();
        if (fails) stored.failing.insert(key);
        stored.values.insert_or_assign(std::move(key), std::move(value));
    }
    return stored;
}

/// Gives an older file's values and revision their checksums, in one transaction.
void AddChecksums(sqlite3* database, const PrefValues& values) {
    Execute(database, "BEGIN");
    try {
        for (const char* table : {"prefs", "meta"}) {
            if (!HasChecksums(database, table)) {
                Execute(database, fmt::format("ALTER TABLE {} ADD COLUMN checksum", table).c_str());
            }
        }
        Execute(database, "DELETE FROM prefs WHERE value IS NULL");
        Statement fill(database, "UPDATE prefs SET checksum = ? WHERE key = ? AND checksum IS NULL");
        for (const auto& [key, value] : values) fill.Run(Checksum(key, value).Value(), key);
        Statement revision(database, "SELECT value FROM meta WHERE key = 'revision' AND checksum IS NULL");
        if (revision.NextRow()) {
            Statement fillRevision(database, "UPDATE meta SET checksum = ? WHERE key = 'revision'");
            fillRevision.Run(Checksum("revision", revision.Integer(0)).Value());
        }
        Execute(database, fmt::format("PRAGMA user_version = {}", ChecksummedVersion).c_str());
        Execute(database, "COMMIT");
    } catch (const SaveError&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

/// The values of a copy of the save, read in memory so that the copy stays as it is, without those that fail their
/// checksums. None if it is missing or damaged.
std::optional<PrefValues> ReadCopy(const fs::path& path) {
    const auto bytes = ReadFile(path);
    constexpr std::size_t HeaderSize = 100;
    if (!bytes || bytes->size() < HeaderSize) return std::nullopt;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(":memory:", &opened);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    auto* memory = static_cast<unsigned char*>(sqlite3_malloc64(bytes->size()));
    if (status != SQLITE_OK || !memory) {
        sqlite3_free(memory);
        return std::nullopt;
    }
    std::memcpy(memory, bytes->data(), bytes->size());
    // A copy of a save in WAL mode says so in its header, and memory has no log: it is read as a plain journal.
    constexpr std::size_t WriteVersion = 18, ReadVersion = 19;
    for (const std::size_t at : {WriteVersion, ReadVersion}) memory[at] = std::min<unsigned char>(memory[at], 1);
    const auto size = static_cast<sqlite3_int64>(bytes->size());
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

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

/// Whether a text that is not blank begins as a JSON object or list.
bool BeginsAsRecord(std::string_view text) {
    const char first = text[text.find_first_not_of(" \t\r\n")];
    return first == '{' || first == '[';
}

/// Whether the value is a record that reads: the game keeps those as JSON objects and lists.
bool IsReadableRecord(const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    const auto json = text ? Json::TryParse(*text) : std::nullopt;
    return json && (json->IsObject() || json->IsArray());
}

/// The records that no longer read as JSON, cut short or with bytes changed. A text is a record if it begins as one,
/// or if the other copy holds one under its key, since a change may have struck its first character.
PrefKeys FindUnreadableRecords(const PrefValues& values, const std::optional<PrefValues>& other) {
    PrefKeys unreadable;
    for (const auto& [key, value] : values) {
        const auto* text = std::get_if<std::string>(&value);
        if (!text || IsBlank(*text) || Json::TryParse(*text)) continue;
        if (BeginsAsRecord(*text) || (other && other->contains(key) && IsReadableRecord(other->find(key)->second))) {
            unreadable.insert(key);
        }
    }
    return unreadable;
}

/// Whether the value reads as the game stores it: a text that begins as a record must be one.
bool Reads(const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return !text || IsBlank(*text) || !BeginsAsRecord(*text) || IsReadableRecord(value);
}

/// Whether the copy holds the key as a value that reads; as a record if it is one of `records`.
bool HoldsReadable(const PrefValues& copy, const std::string& key, const PrefKeys& records) {
    const auto found = copy.find(key);
    return found != copy.end() && (records.contains(key) ? IsReadableRecord(found->second) : Reads(found->second));
}

}  // namespace

SaveFile::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;  // Opening the lock reports a folder that could not be made.
    fs::create_directories(folder, ignored);
    KeepToOwner(folder);
    if (::access(folder.c_str(), W_OK) == 0) {
        file_ = ::open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        KeepToOwner(folder / "save.lock");
    }
    if (file_ < 0) {
        throw SaveError(fmt::format("the save folder {} cannot be written: {}", folder.string(), std::strerror(errno)),
                        SaveError::Kind::CannotWrite);
    }
    if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
        ::close(file_);
        throw SaveError(fmt::format("the save folder {} is in use: the game is already running", folder.string()),
                        SaveError::Kind::InUse);
    }
}

SaveFile::FolderLock::~FolderLock() { ::close(file_); }

void SaveFile::CloseDatabase::operator()(sqlite3* database) const { sqlite3_close(database); }

SaveFile::SaveFile(const fs::path& folder, SaveContents& contents)
    : lock_(folder), path_(folder / "save.db"), backupPath_(folder / "save.backup.db") {
    try {
        if (!TryRead(contents)) Recover(contents);
        CheckRecords(contents);
    } catch (const SaveError& error) {
        throw SaveError(fmt::format("the save {} cannot be opened: {}", path_.string(), error.what()), error.GetKind());
    } catch (const std::runtime_error& error) {
        throw SaveError(fmt::format("the save {} cannot be opened: {}", path_.string(), error.what()));
    }
}

void SaveFile::Connect() {
    // SQLite would take an emptied file for a new one. Without a backup it is one: a first launch was cut short.
    const bool isNew = !fs::exists(path_) || (fs::is_empty(path_) && !fs::exists(backupPath_));
    if (!isNew && fs::is_empty(path_)) throw DamageError("the file is empty");
    MakeOwnerOnly(path_);
    KeepToOwnerWithKin(backupPath_);

    sqlite3* database = nullptr;
    const int status = sqlite3_open(path_.c_str(), &database);
    database_.reset(database);
    Check(database, status);
    if (sqlite3_db_readonly(database, "main") == 1)
        throw SaveError("the file is read-only", SaveError::Kind::CannotWrite);
    LeaveUntouchedOnClose(database, true);
    CheckIntegrity(database);
    if (isNew) {
        Execute(database, fmt::format("CREATE TABLE prefs(key TEXT PRIMARY KEY, value, checksum);"
                                      "CREATE TABLE meta(key TEXT PRIMARY KEY, value, checksum);"
                                      "PRAGMA user_version = {}",
                                      ChecksummedVersion)
                              .c_str());
    }
}

bool SaveFile::TryRead(SaveContents& contents) {
    try {
        Connect();
        sqlite3* const database = database_.get();
        StoredValues stored = ReadValues(database);
        contents = {.values = std::move(stored.values)};
        failing_ = std::move(stored.failing);
        Execute(database, "PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value)");
        const bool checksummed = SchemaVersion(database) >= ChecksummedVersion;
        if (!checksummed) AddChecksums(database, contents.values);
        Statement revision(database, "SELECT value, checksum FROM meta WHERE key = 'revision'");
        if (revision.NextRow()) {
            contents.revision = revision.Integer(0);
            if (revision.IsNull(1) || revision.Integer(1) != Checksum("revision", contents.revision).Value()) {
                throw DamageError("the revision does not match its checksum");
            }
        }
        LeaveUntouchedOnClose(database, false);
        return true;
    } catch (const DamageError& error) {
        Log::Warning("The save {} is damaged: {}", path_.string(), error.what());
        database_.reset();
        return false;
    }
}

void SaveFile::Recover(SaveContents& contents) {
    MoveAside();
    if (const auto backup = ReadFile(backupPath_)) {
        WriteFileAtomically(path_, *backup);
        recovery_ = Recovery::RestoredBackup;
        if (TryRead(contents)) return;
        MoveAside();
    }
    recovery_ = Recovery::StartedAnew;
    if (!TryRead(contents)) throw SaveError("a new file cannot be made");
}

void SaveFile::CheckRecords(SaveContents& contents) {
    backup_ = ReadCopy(backupPath_);
    const auto findUnreadable = [&](const std::optional<PrefValues>& other) {
        PrefKeys records = FindUnreadableRecords(contents.values, other);
        PrefKeys unreadable = records;
        unreadable.insert(failing_.begin(), failing_.end());
        return std::pair(std::move(unreadable), std::move(records));
    };
    PrefKeys records;
    std::tie(unreadable_, records) = findUnreadable(backup_);
    if (unreadable_.empty()) return;
    for (const std::string& key : failing_) Log::Warning("The saved value \"{}\" does not match its checksum", key);
    for (const std::string& key : records) Log::Warning("The saved value \"{}\" cannot be read", key);
    // Records depend on each other, so the backup comes back whole, and only if it mends every one.
    const auto mends = [&](const std::string& key) { return backup_ && HoldsReadable(*backup_, key, records); };
    if (recovery_ == Recovery::NotNeeded && std::ranges::all_of(unreadable_, mends)) {
        database_.reset();
        Recover(contents);
        unreadable_ = findUnreadable(std::nullopt).first;
        if (unreadable_.empty()) return;
    }
    // Where it cannot come back whole, what it holds of those values still comes back, rather than being lost when
    // the backup is next renewed.
    for (auto key = unreadable_.begin(); key != unreadable_.end();) {
        if (!mends(*key)) {
            ++key;
            continue;
        }
        contents.values.insert_or_assign(*key, backup_->find(*key)->second);
        mendedFromBackup_.insert(*key);
        key = unreadable_.erase(key);
    }
    KeepAside();
}

const std::string* SaveFile::FindBackupText(std::string_view key) const {
    if (!backup_) return nullptr;
    const auto found = backup_->find(key);
    return found == backup_->end() ? nullptr : std::get_if<std::string>(&found->second);
}

void SaveFile::KeepAside() {
    // A copy holds every value as the launch found it, unless the game has since replaced it: one keeps them all.
    if (std::exchange(keptAside_, true)) return;
    try {
        WriteCopy(NameAside());
    } catch (const std::runtime_error& error) {
        Log::Warning("The damaged save was not kept: {}", error.what());
    }
}

std::string SaveFile::NameAside() const {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path_.string(), number);
    }
    return aside;
}

void SaveFile::MoveAside() {
    const std::string aside = NameAside();
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path_.string() + suffix)) fs::rename(path_.string() + suffix, aside + suffix);
    }
}

struct SaveFile::Writer {
    explicit Writer(sqlite3* database)
        : syncs(database, "PRAGMA synchronous = FULL"),
          doesNotSync(database, "PRAGMA synchronous = NORMAL"),
          begin(database, "BEGIN"),
          store(database, "INSERT OR REPLACE INTO prefs(key, value, checksum) VALUES(?, ?, ?)"),
          remove(database, "DELETE FROM prefs WHERE key = ?"),
          revision(database, "INSERT OR REPLACE INTO meta(key, value, checksum) VALUES('revision', ?, ?)"),
          commit(database, "COMMIT") {}

    Statement syncs, doesNotSync, begin, store, remove, revision, commit;
    std::optional<bool> synced;
};

SaveFile::~SaveFile() = default;

void SaveFile::Write(const PrefValues& values, const PrefKeys& changed, std::int64_t revision, bool synced) {
    sqlite3* const database = database_.get();
    try {
        if (!writer_) writer_ = std::make_unique<Writer>(database);
        Writer& writer = *writer_;
        if (writer.synced != synced) {
            (synced ? writer.syncs : writer.doesNotSync).Run();
            writer.synced = synced;
        }
        writer.begin.Run();
        for (const std::string& key : changed) {
            if (const auto found = values.find(key); found != values.end()) {
                const std::int64_t checksum = Checksum(key, found->second).Value();
                std::visit([&](const auto& value) { writer.store.Run(key, value, checksum); }, found->second);
            } else {
                writer.remove.Run(key);
            }
        }
        writer.revision.Run(revision, Checksum("revision", revision).Value());
        writer.commit.Run();
    } catch (const SaveError& error) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw SaveError(fmt::format("the save {} cannot be written: {}", path_.string(), error.what()),
                        error.GetKind());
    }
}

void SaveFile::WriteCopy(const fs::path& copy) const {
    CheckIntegrity(database_.get());
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(database_.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) throw SaveError("the file cannot be read");
    WriteFileAtomically(copy, {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)});
}

void SaveFile::WriteBackup() {
    try {
        WriteCopy(backupPath_);
    } catch (const std::runtime_error& error) {
        Log::Warning("The save's backup was not renewed: {}", error.what());
    }
}

}  // namespace qs
