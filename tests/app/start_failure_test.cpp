/*
 * Checks what the player is told when the game cannot start, and that a failed start does no harm
 * to the save. The first test feeds exceptions straight to ExplainStartFailure; the others go
 * through the playtest Driver, which reports the same words in a PlaytestFailure. The last test
 * makes a real save, alters its files with SQL or raw bytes, and compares the folder's contents
 * before and after the refused attempts.
 */
#include "app/start_failure.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/base/assets.h"
#include "engine/base/files.h"
#include "engine/platform/window.h"
#include "engine/storage/save_file.h"
#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace qs {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

/// The error that the code throws, or none if it throws nothing.
template <class Code>
std::exception_ptr Thrown(const Code& code) {
    try {
        code();
    } catch (...) {
        return std::current_exception();
    }
    // A null pointer marks code that did not throw. It must not reach Explain, as rethrowing a
    // null pointer is undefined, so the table's loop asserts on it first.
    return nullptr;
}

// Rethrows to get from the pointer back to a std::exception reference with its dynamic type
// intact. An exception of another type would pass through to the test.
StartFailure Explain(const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        return ExplainStartFailure(error);
    }
}

// The first two errors come from real SaveFile calls that fail; the others are built directly, as
// a full disk or a missing display cannot be had on demand.
TEST(StartFailureTest, EachTroubleIsToldInPlainWordsWithWhatToDo) {
    const TempFolder folder;
    SaveContents contents;
    // Holds the folder's save open while the table below is built, so that a second SaveFile on
    // the same folder fails.
    const SaveFile held(folder.path, contents);
    // A plain file where the second case needs a folder, so "file/save" can never be made.
    WriteFileAtomically(folder.path / "file", "");
    const struct {
        std::exception_ptr error;
        std::string reason, advice;
    } cases[] = {
        {Thrown([&] { SaveFile(folder.path, contents); }), "already running", "Close the other Quillstone window"},
        {Thrown([&] { SaveFile(folder.path / "file" / "save", contents); }), "cannot be made or written",
         "you may write in the folder"},
        {std::make_exception_ptr(SaveError("database or disk is full", SaveError::Kind::DiskFull)), "disk",
         "Free some space"},
        {std::make_exception_ptr(SaveError("too new", SaveError::Kind::NewerVersion)), "newer version of Quillstone",
         "Update the game"},
        {std::make_exception_ptr(SaveError("disk I/O error")), "save cannot be opened", "Check the disk"},
        {std::make_exception_ptr(WindowError("no OpenGL ES 3", WindowError::Kind::NoGraphics)), "OpenGL ES 3",
         "Update the graphics driver"},
        {std::make_exception_ptr(WindowError("no display", WindowError::Kind::NoDisplay)), "no display",
         "from your desktop"},
        {std::make_exception_ptr(AssetError("fonts/a.ttf: the asset is missing")), "files are missing or damaged",
         "Install the game again"},
        {std::make_exception_ptr(std::bad_alloc()), "went wrong", "Start the game again"},
    };
    for (const auto& [error, reason, advice] : cases) {
        ASSERT_TRUE(error) << reason;
        // The detail must not be empty, as substr(1) below throws on an empty text. It skips the
        // first character, so that one may differ between the detail and the full text.
        const StartFailure failure = Explain(error);
        EXPECT_THAT(failure.reason, HasSubstr(reason));
        EXPECT_THAT(failure.advice, HasSubstr(advice));
        // The error's own words stay, for the folder or the device that they name.
        EXPECT_THAT(failure.Text(),
                    AllOf(HasSubstr(failure.reason + "\n\n" + failure.advice), HasSubstr(failure.detail.substr(1))));
    }
    // Index 1 is the row with the folder under a plain file, so this line depends on the order of
    // the table.
    EXPECT_THAT(Explain(cases[1].error).detail, HasSubstr("file/save cannot be written"));
}

TEST(StartFailureTest, TheDriverGivesTheReasonThatThePlayerWouldRead) {
    const TempFolder folder;
    SaveContents contents;
    const SaveFile held(folder.path, contents);
    Driver driver({.saveDir = folder.path});
    EXPECT_THAT([&] { driver.Launch(); }, testing::ThrowsMessage<PlaytestFailure>(AllOf(
                                              HasSubstr("Close the other Quillstone window"), HasSubstr("is in use"))));
    // Set is tried without a successful launch, and has to meet the held save with the same
    // advice.
    EXPECT_THAT([&] { driver.Set("LevelNo", 3); },
                testing::ThrowsMessage<PlaytestFailure>(HasSubstr("Close the other Quillstone window")));
}

/// Runs SQL on a save file as a newer version of the game would. Without a checkpoint, it stays in the log.
void RunSql(const fs::path& file, const std::string& sql, bool checkpoints = true) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // The setting belongs to this connection, so it comes before the close. With 1, closing does
    // not move the write-ahead log into the main file, and the changes stay in the log file beside
    // it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoints ? 0 : 1, nullptr);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// The next format: a column more, and its version.
constexpr std::string_view NewerFormat = "ALTER TABLE prefs ADD COLUMN origin; PRAGMA user_version = 99";

/// Every file of the save, its copies and its log, and what it holds. The log's index in shared memory is not among
/// them: a reader of the log renews it.
std::map<std::string, std::string> SaveFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // The prefix also takes in companions such as "save.db-wal". As names and contents both go
        // into the map, comparing two maps shows a file that was added, removed or changed.
        if ((name.starts_with("save.db") || name.starts_with("save.backup") || name == "cloud.json") &&
            !name.ends_with("-shm")) {
            files[name] = ReadFile(entry.path()).value_or("");
        }
    }
    return files;
}

TEST(StartFailureTest, ASaveFromANewerVersionIsLeftWholeAndThePlayerIsToldToUpdate) {
    const struct {
        std::string_view name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"the save", [](const fs::path& folder) { RunSql(folder / "save.db", std::string(NewerFormat)); }},
        {"the save, still in its log",
         [](const fs::path& folder) {
             // The new version number is in the log alone, so a check that read only the main file
             // would still find the old one.
             RunSql(folder / "save.db", "PRAGMA journal_mode = WAL; PRAGMA user_version = 99", false);
         }},
        // A damaged save would make way for its backup, or for a new one.
        {"the backup of a damaged save",
         [](const fs::path& folder) {
             RunSql(folder / "save.backup.db", std::string(NewerFormat));
             WriteFileAtomically(folder / "save.db", "not a save");
         }},
        // A missing save would be started anew, and the backup renewed from it.
        {"the backup of a missing save",
         [](const fs::path& folder) {
             RunSql(folder / "save.backup.db", std::string(NewerFormat));
             fs::remove(folder / "save.db");
         }},
        {"a save and its backup that are both damaged",
         [](const fs::path& folder) {
             for (const char* name : {"save.db", "save.backup.db"}) {
                 RunSql(folder / name, std::string(NewerFormat));
                 std::string bytes = *ReadFile(folder / name);
                 // Overwrites 100 bytes from offset 4096 and keeps the file's length. SQLite holds
                 // user_version in the header at the very start of the file, so 99 can still be
                 // read although later content is damaged. A file shorter than 4096 bytes would
                 // make `replace` throw.
                 bytes.replace(4096, 100, 100, '\xff');
                 WriteFileAtomically(folder / name, bytes);
             }
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        Driver driver({.saveDir = folder.path});
        // A full run from launch to quit leaves a genuine save to alter, together with its backup
        // and cloud.json.
        driver.Set("LevelNo", 3);
        driver.Launch();
        driver.Quit();
        // Without these two files the comparison at the end would pass while saying nothing about
        // them.
        ASSERT_TRUE(fs::exists(folder.path / "save.backup.db") && fs::exists(folder.path / "cloud.json"));
        make(folder.path);
        // Taken after `make`, so that the alterations of the case itself are part of what must
        // stay.
        const auto before = SaveFiles(folder.path);

        EXPECT_THAT([&] { driver.Launch(); },
                    testing::ThrowsMessage<PlaytestFailure>(
                        AllOf(HasSubstr("newer version of Quillstone"), HasSubstr("Update the game"))));
        EXPECT_THAT([&] { driver.Set("LevelNo", 4); },
                    testing::ThrowsMessage<PlaytestFailure>(HasSubstr("newer version of Quillstone")));
        // Compared once after both attempts, so a write by either Launch or Set shows up here.
        EXPECT_EQ(SaveFiles(folder.path), before);
    }
}

}  // namespace
}  // namespace qs
