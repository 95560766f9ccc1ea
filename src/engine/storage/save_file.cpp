#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/storage/save_checksum.h"
#include "engine/storage/save_record_checks.h"
#include "engine/storage/save_schema.h"
#include "engine/storage/sqlite_statement.h"

namespace qs {
namespace {

namespace fs = std::filesystem;
using save::AddChecksums, save::Check, save::CheckIntegrity, save::ChecksummedVersion, save::CreateTables,
    save::DamageError, save::Execute, save::FindUnreadableRecords, save::HeaderSchemaVersion, save::HoldsReadable,
    save::LeaveUntouchedOnClose, save::ReadCopy, save::ReadValues, save::RefuseNewer, save::RevisionChecksum,
    save::SchemaVersion, save::Statement, save::StoredValues, save::ValueChecksum;

/// SQLite makes a new file readable by all, and gives its journal and shared memory the file's own mode: so the file
/// is made first, for its owner alone, and those of an earlier version are narrowed, journals and all.
void MakeOwnerOnly(const fs::path& database) {
    const int made = ::open(database.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) ::close(made);
    KeepToOwnerWithKin(database);
}

}  // namespace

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
    // Before anything changes the file, its journals or its rights: a newer version may have laid it out otherwise.
    RefuseNewer(HeaderSchemaVersion(path_));
    // Without the file, its backup tells which version keeps the folder: a new file's backup would replace it.
    if (!fs::exists(path_)) RefuseNewer(HeaderSchemaVersion(backupPath_));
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
    // Its log may hold a change of schema that the header does not show yet.
    RefuseNewer(SchemaVersion(database));
    CheckIntegrity(database);
    if (isNew) CreateTables(database);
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
            if (revision.IsNull(1) || revision.Integer(1) != RevisionChecksum(contents.revision)) {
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
    // A newer version's backup does not take the damaged file's place, nor does a new file: only that version may
    // tell what either holds.
    RefuseNewer(HeaderSchemaVersion(backupPath_));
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
    std::tie(unreadableValues_, records) = findUnreadable(backup_);
    if (unreadableValues_.empty()) return;
    for (const std::string& key : failing_) Log::Warning("The saved value \"{}\" does not match its checksum", key);
    for (const std::string& key : records) Log::Warning("The saved value \"{}\" cannot be read", key);
    // Records depend on each other, so the backup comes back whole, and only if it mends every one.
    const auto mends = [&](const std::string& key) { return backup_ && HoldsReadable(*backup_, key, records); };
    if (recovery_ == Recovery::NotNeeded && std::ranges::all_of(unreadableValues_, mends)) {
        database_.reset();
        Recover(contents);
        unreadableValues_ = findUnreadable(std::nullopt).first;
        if (unreadableValues_.empty()) return;
    }
    // Where it cannot come back whole, what it holds of those values still comes back, rather than being lost when
    // the backup is next renewed.
    for (auto key = unreadableValues_.begin(); key != unreadableValues_.end();) {
        if (!mends(*key)) {
            ++key;
            continue;
        }
        contents.values.insert_or_assign(*key, backup_->find(*key)->second);
        mendedFromBackup_.insert(*key);
        key = unreadableValues_.erase(key);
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
                const std::int64_t checksum = ValueChecksum(key, found->second);
                std::visit([&](const auto& value) { writer.store.Run(key, value, checksum); }, found->second);
            } else {
                writer.remove.Run(key);
            }
        }
        writer.revision.Run(revision, RevisionChecksum(revision));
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
