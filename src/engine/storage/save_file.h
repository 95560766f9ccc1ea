#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/folder_lock.h"

struct sqlite3;

namespace qs {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

/// The save cannot be opened or written; the message says what and where.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SaveContents {
    PrefValues values;
    /// Grows with every commit, so that two copies of a save can be told apart by age.
    std::int64_t revision = 0;
};

/// save.db in a folder, which this object holds against other processes for as long as it lives.
class SaveFile {
public:
    /// What was done about a damaged file, after moving it aside.
    enum class Recovery { NotNeeded, RestoredBackup, StartedAnew };

    /// Opens or creates the file and reads it into `contents`. Throws `SaveError`.
    SaveFile(const std::filesystem::path& folder, SaveContents& contents);
    ~SaveFile();

    Recovery GetRecovery() const { return recovery_; }
    /// The values that could not be read and that no copy mended: records that no longer read, and values of any kind
    /// that fail their checksums. The file was kept aside with their texts, and the backup must stay as it was.
    const PrefKeys& UnreadableValues() const { return unreadableValues_; }
    /// The values that could not be read and that the backup mended one by one, where it could not come back whole.
    /// The file does not yet hold them as the backup does.
    const PrefKeys& MendedFromBackup() const { return mendedFromBackup_; }
    /// Stores the changed keys (those that `values` lacks are deleted) in one transaction. Throws `SaveError`.
    void Write(const PrefValues& values, const PrefKeys& changed, std::int64_t revision, bool synced);
    /// Renews the copy that takes a damaged file's place. A failure is logged and keeps the old copy.
    void WriteBackup();
    /// The text that the backup held under the key when the file was opened; none if it held no text there.
    const std::string* FindBackupText(std::string_view key) const;
    /// Copies the file as it stands beside it as a damaged one, with the texts that do not read; once a launch. A
    /// failure is logged.
    void KeepAside();

private:
    struct CloseDatabase {
        void operator()(sqlite3* database) const;
    };
    /// The statements of a write, prepared with the first.
    struct Writer;

    /// False when the file is damaged.
    bool TryRead(SaveContents& contents);
    void Connect();
    void Recover(SaveContents& contents);
    /// Finds the records that do not read, and takes the backup in the save's place where it mends them.
    void CheckRecords(SaveContents& contents);
    /// A name for a damaged file that none has yet.
    std::string NameAside() const;
    void MoveAside();
    /// Writes the file, as it stands, to another. Throws `std::runtime_error`.
    void WriteCopy(const std::filesystem::path& copy) const;

    FolderLock lock_;
    std::filesystem::path path_;
    std::filesystem::path backupPath_;
    std::unique_ptr<sqlite3, CloseDatabase> database_;
    std::unique_ptr<Writer> writer_;
    Recovery recovery_ = Recovery::NotNeeded;
    PrefKeys unreadableValues_;
    PrefKeys mendedFromBackup_;
    /// The values read whose checksums do not match.
    PrefKeys failing_;
    /// The backup's values, read at open, which mend a record that the game finds it cannot read later.
    std::optional<PrefValues> backup_;
    bool keptAside_ = false;
};

}  // namespace qs
