/*
 * Drives a preferences store through kills, clean quits and damaged files, each test in a
 * temporary folder of its own, and checks what the next launch reads. A launch drops the running
 * engine without a quit and opens the store on the same folder, so whatever a test then finds had
 * reached the disk. The damage tests share a pattern: a clean quit leaves a good backup, a later
 * launch commits newer values and is killed, and the bytes are spoiled before the next launch.
 * They then check four things together: the values, the trouble that is reported, the numbered
 * copy kept aside, and whether the backup was left alone.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/base/files.h"
#include "engine/storage/prefs_store.h"
#include "engine/storage/record.h"
#include "playtest/spoil.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace qs {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives, no file can be written to.
class FullDisk {
public:
    // Only the soft limit drops to 0. The hard limit stays as it was, since a process without
    // privileges could not raise it again afterwards. The limit holds for the whole process, so
    // keep the object's scope small.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // The limit goes back before the signal handler does, so no write can meet the limit while
    // SIGXFSZ has its old, possibly fatal, effect.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    // Runs as a member initializer, thus before the constructor's body sets the limit. With the
    // signal ignored, a write beyond the limit fails with an error instead of ending the process.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before_{};
};

class SaveTest : public EngineTest {
protected:
    static PrefsStore& Store() { return Slot<PrefsStore>(); }

    /// Kills the game and starts it again on the same folder.
    void Launch() {
        Relaunch();
        Store().Open(folder.path);
    }

    // Must stay declared before `file`, whose initializer reads its path.
    TempFolder folder;
    const fs::path file = folder.path / "save.db";
};

TEST_F(SaveTest, KeepsTypesAndDropsOnlyTheFrameThatWasKilled) {
    // The length is given because the text holds a zero byte: without it the string would end
    // after 24 characters and lose both the zero and the \xff, which is not valid UTF-8.
    const std::string awkward("'); DROP TABLE prefs; --\0\xff", 26);
    Launch();
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 3);
    Prefs::SetString("digits", "12");
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("gone", 1);
    RunFrames(1);
    Prefs::DeleteKey("gone");
    RunFrames(1);
    // No frame ends after this write, and the kill discards it even though Flush was called: the
    // launch below finds -7, not 100.
    Prefs::SetInt("int", 100);
    Prefs::Flush();

    Launch();
    EXPECT_EQ(Store().Values(), (PrefValues{{"int", -7}, {"float", 3.f}, {"digits", "12"}, {awkward, awkward}}));
    // A getter does not convert between types: the string "12" and the float 3 both give the
    // caller's default of 5.
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(Prefs::GetInt("float", 5), 5);
}

TEST_F(SaveTest, PausingCommitsWithoutAFrame) {
    Launch();
    Prefs::SetInt("a", 1);
    engine().SetPaused(true);
    Launch();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

// Each frame of the child moves one unit from purse to bank, so every committed state must add up
// to Total, as in 999,999 + 1. A sum that is off by one would mean that half a frame was
// committed.
TEST_F(SaveTest, AKillAtAnyMomentKeepsAFramesWritesTogether) {
    constexpr int Total = 1'000'000;
    int moved = 0;
    // On a busy machine it takes longer rounds before anything is committed at all.
    for (int round = 0; round < (moved > 0 ? 25 : 100); ++round) {
        // Leaves the store closed in the parent before the fork. The child opens its own, as an
        // SQLite connection must not be carried across a fork.
        Relaunch();
        const pid_t child = fork();
        if (child == 0) {
            // The loop has no end of its own, so the child never returns into the test framework;
            // only the kill below stops it.
            for (Store().Open(folder.path);; RunFrames(1)) {
                Prefs::SetInt("purse", Prefs::GetInt("purse", Total) - 1);
                // Odd rounds flush between the two writes, where a commit would tear the pair
                // apart.
                if (round % 2) Prefs::Flush();
                Prefs::SetInt("bank", Prefs::GetInt("bank") + 1);
            }
        }
        // Early rounds die while the file is being made, later ones amid commits.
        std::this_thread::sleep_for(std::chrono::microseconds(round * round * 150));
        // The wait pauses from 0 in round 0 to 86.4 ms in round 24, and up to about 1.5 s in round
        // 99 if nothing has been committed by then. Reaping the child before Launch makes sure
        // that it no longer holds the file.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Tells a child that was killed here from one that crashed by itself.
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        Launch();
        ASSERT_FALSE(Store().PendingTrouble()) << "round " << round;
        // What an earlier round found committed may not be lost by a later kill.
        ASSERT_GE(Prefs::GetInt("bank"), moved);
        moved = Prefs::GetInt("bank");
        ASSERT_EQ(Prefs::GetInt("purse", Total) + moved, Total);
    }
    EXPECT_GT(moved, 0);
}

TEST_F(SaveTest, ADamagedFileIsKeptAsideAndTheBackupTakesItsPlace) {
    Launch();
    Prefs::SetInt("level", 9);
    engine().Quit();
    const std::string good = *ReadFile(file);
    // From nothing at all to damage deep inside: an empty file, two cut short, one of the right
    // length without any sense, and one whose first 4096 bytes are intact, so that it still begins
    // like a database. The last needs a good save of at least 4096 bytes.
    const std::string damaged[] = {"", good.substr(0, 50), good.substr(0, good.size() / 2),
                                   std::string(good.size(), 'x'),
                                   good.substr(0, 4096) + std::string(good.size() - 4096, 'x')};
    int number = 0;
    for (const std::string& bytes : damaged) {
        WriteFileAtomically(file, bytes);
        Launch();
        EXPECT_EQ(Prefs::GetInt("level"), 9);
        EXPECT_EQ(Store().PendingTrouble(), SaveTrouble::RestoredBackup);
        // The number goes up with each damaged file in the same folder, from save.db.damaged-1 to
        // save.db.damaged-5, so an earlier copy is never overwritten.
        EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(++number)), bytes);
        engine().Quit();
    }

    // With the backup ruined as well there is nothing to restore, and the store starts empty
    // instead of refusing to open.
    WriteFileAtomically(file, "ruined");
    WriteFileAtomically(folder.path / "save.backup.db", "ruined too");
    Launch();
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_EQ(Store().PendingTrouble(), SaveTrouble::StartedAnew);
}

class DamagedRecordTest : public SaveTest {
protected:
    // Tests address this text by position and by substring, so a change here must be followed
    // there: index 20 is a 0 in the second row, index 50 the t of "at".
    static constexpr const char* Mine = R"({"rows":[[1,0,2],[0,0,3]],"depth":14,"chests":[{"at":[2,1],"open":false}]})";

    /// A save of a mine and its pickaxes, whose backup holds both whole, and then the mine as `damage` makes it.
    void DamageTheMine(const std::string& damage) {
        // The quit renews the backup with 119 pickaxes. The second launch commits 50 and ends by
        // Relaunch, not Quit, so the backup keeps the older state. No store is open on return, and
        // the caller may change the file before its own Launch.
        Launch();
        Prefs::SetString("Mine", Mine);
        Prefs::SetInt("Pickaxes", 119);
        engine().Quit();
        Launch();
        Prefs::SetString("Mine", damage);
        Prefs::SetInt("Pickaxes", 50);
        RunFrames(1);
        Relaunch();
        backupBefore = *ReadFile(backup);
    }

    const fs::path backup = folder.path / "save.backup.db";
    std::string backupBefore;
};

TEST_F(DamagedRecordTest, AnUnreadableRecordBringsTheWholeBackupBack) {
    std::string flipped = Mine;
    flipped[20] = '\x01';
    flipped[50] = '"';
    // None of the three is valid JSON: the first stops inside "chests", the second has a control
    // character and a stray quote, the third lacks its opening brace.
    const std::string damaged[] = {std::string(Mine).substr(0, 40), flipped, "\x7f" + std::string(Mine).substr(1)};
    int number = 0;
    for (const std::string& damage : damaged) {
        DamageTheMine(damage);
        Launch();
        EXPECT_EQ(Prefs::GetString("Mine"), Mine) << damage;
        // The save had 50. Getting 119 shows that the backup replaced everything and not the
        // broken record alone, which would have mixed two moments of the game.
        EXPECT_EQ(Prefs::GetInt("Pickaxes"), 119);
        EXPECT_EQ(Store().PendingTrouble(), SaveTrouble::RestoredBackup);
        EXPECT_THAT(*ReadFile(file.string() + ".damaged-" + std::to_string(++number)), HasSubstr(damage));
        engine().Quit();
        EXPECT_THAT(*ReadFile(backup), HasSubstr(Mine));
    }
}

// Bytes changed on the disk where the value still reads: only its checksum tells.
TEST_F(DamagedRecordTest, AValueChangedOnTheDiskThatStillReadsBringsTheWholeBackupBack) {
    // Each replacement is as long as the original and leaves valid JSON or a valid number, so
    // neither parsing nor length gives it away.
    const struct {
        const char* key;
        const char* from;
        const char* to;
    } changes[] = {{"Mine", R"("depth")", R"("depti")"}, {"Mine", "14", "19"}, {"Pickaxes", "50", "59"}};
    int number = 0;
    for (const auto& [key, from, to] : changes) {
        DamageTheMine(Mine);
        SpoilStoredValue(folder.path, key, from, to);
        Launch();
        EXPECT_EQ(Prefs::GetString("Mine"), Mine) << key << ": " << to;
        EXPECT_EQ(Prefs::GetInt("Pickaxes"), 119);
        EXPECT_EQ(Store().PendingTrouble(), SaveTrouble::RestoredBackup);
        const std::string kept = ReadFile(file.string() + ".damaged-" + std::to_string(++number)).value_or("");
        EXPECT_FALSE(kept.empty()) << "not kept aside";
        // Only the mine is looked for in the raw bytes, since SQLite stores an integer in binary
        // and "59" would not appear as text. The string_view makes the comparison one of contents,
        // not of pointers.
        EXPECT_TRUE(key != std::string_view("Mine") || kept.find(to) != std::string::npos);
        engine().Quit();
        EXPECT_THAT(*ReadFile(backup), HasSubstr(Mine));
    }
}

// The revision decides whether the cloud copy is older: one that fails its checksum makes the whole file damaged.
TEST_F(DamagedRecordTest, ARevisionChangedOnTheDiskBringsTheBackupBack) {
    DamageTheMine(Mine);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, "UPDATE meta SET value = 1 WHERE key = 'revision'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The value was changed behind the store's back, leaving its checksum as it was. The
    // connection has to be closed before Launch opens the same file.
    sqlite3_close(database);
    Launch();
    EXPECT_EQ(Prefs::GetInt("Pickaxes"), 119);
    EXPECT_EQ(Store().PendingTrouble(), SaveTrouble::RestoredBackup);
}

// Here the backup holds the mine but no pickaxes, so restoring it could not bring the value back.
// The store drops that one key, keeps the rest of the save, and leaves the backup unrenewed at the
// quit because the save did not read whole.
TEST_F(DamagedRecordTest, AValueThatFailsItsChecksumWithoutACopyIsAbsentAndKeptAsideAndTheBackupStays) {
    // Pickaxes first found after the backup was last renewed.
    Launch();
    Prefs::SetString("Mine", Mine);
    engine().Quit();
    Launch();
    backupBefore = *ReadFile(backup);
    Prefs::SetInt("Pickaxes", 50);
    RunFrames(1);
    Relaunch();
    SpoilStoredValue(folder.path, "Pickaxes", "50", "5000");

    Launch();
    EXPECT_FALSE(Prefs::HasKey("Pickaxes"));
    EXPECT_EQ(Prefs::GetString("Mine"), Mine);
    EXPECT_THAT(Store().Unreadable(), testing::ElementsAre("Pickaxes"));
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
    engine().Quit();
    EXPECT_EQ(*ReadFile(backup), backupBefore);
    Launch();
    EXPECT_THAT(Store().Unreadable(), testing::IsEmpty()) << "a value that failed is found again";
}

TEST_F(DamagedRecordTest, AnOlderSaveWithoutChecksumsReadsAndGainsThem) {
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        // Builds tables without any checksum. The braces in Mine do no harm to the format string,
        // as it is passed as an argument.
        const std::string older = fmt::format(
            "PRAGMA journal_mode = WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
            "CREATE TABLE meta(key TEXT PRIMARY KEY, value); INSERT INTO meta VALUES('revision', 7);"
            "INSERT INTO prefs VALUES('Mine', '{}'), ('Pickaxes', 119), ('Speed', 1.5)",
            Mine);
        EXPECT_EQ(sqlite3_exec(database, older.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }
    const PrefValues values{{"Mine", Mine}, {"Pickaxes", 119}, {"Speed", 1.5f}};
    Launch();
    EXPECT_EQ(Store().Values(), values);
    EXPECT_EQ(Store().Revision(), 7);
    EXPECT_FALSE(Store().PendingTrouble());
    // This quit is what adds the checksums and makes the backup: the loop below finds single
    // changed values and gets the same contents back.
    engine().Quit();

    for (const auto& [key, from, to] : {std::tuple{"Pickaxes", "119", "118"}, {"Mine", R"("rows")", R"("rowz")"}}) {
        SpoilStoredValue(folder.path, key, from, to);
        Launch();
        EXPECT_EQ(Store().Values(), values) << key;
        EXPECT_EQ(Store().PendingTrouble(), SaveTrouble::RestoredBackup);
        engine().Quit();
    }
}

TEST_F(DamagedRecordTest, WithoutACopyThatReadsTheRecordIsAbsentAndKeptAsideAndTheBackupStays) {
    // A mine begun after the backup was last renewed.
    Launch();
    Prefs::SetInt("Pickaxes", 50);
    engine().Quit();
    Launch();
    backupBefore = *ReadFile(backup);
    // The text goes through SetString as it is, so its checksum matches; it is the JSON that
    // breaks off. The backup has pickaxes but no mine to offer in its place.
    Prefs::SetString("Mine", R"({"rows":[[1)");
    RunFrames(1);
    Relaunch();

    Launch();
    EXPECT_FALSE(TryLoadRecord<Json>("Mine"));
    EXPECT_EQ(Prefs::GetInt("Pickaxes"), 50);
    EXPECT_FALSE(Store().PendingTrouble()) << "the cloud copy has its turn before the player is told";
    EXPECT_THAT(*ReadFile(file.string() + ".damaged-1"), HasSubstr(R"({"rows":[[1)"));
    Prefs::SetInt("Pickaxes", 51);
    // Even with a good value changed since, the quit must not renew the backup from a save that
    // lost a record.
    engine().Quit();
    EXPECT_EQ(*ReadFile(backup), backupBefore);
}

TEST_F(DamagedRecordTest, ARecordThatALoaderCannotReadKeepsTheBackupAsItWas) {
    Launch();
    Prefs::SetString("Mine", Mine);
    engine().Quit();
    Launch();
    // Valid JSON, so the launch has nothing to object to. Only a load as a list of integers fails,
    // since this is an object, and so is the backup's copy.
    Prefs::SetString("Mine", R"({"rows":7})");
    RunFrames(1);
    Relaunch();
    Launch();
    backupBefore = *ReadFile(backup);
    EXPECT_FALSE(TryLoadRecord<std::vector<int>>("Mine"));
    Prefs::SetInt("Pickaxes", 51);
    engine().Quit();
    EXPECT_EQ(*ReadFile(backup), backupBefore);
}

/// A record of the kind that a feature loads, with a member whose type a text can get wrong.
struct Dig {
    int rows = 0;
};
// Only the members listed here are visible to code that reads the type by reflection; a new member
// has to be added to the list too.
BOOST_DESCRIBE_STRUCT(Dig, (), (rows))

class WrongShapeTest : public DamagedRecordTest {
protected:
    /// A save whose dig is `inBackup` in the backup and then `inSave` in the save alone, in valid JSON each.
    void StoreDigs(const char* inBackup, const char* inSave) {
        Launch();
        Prefs::SetString("Dig", inBackup);
        engine().Quit();
        backupBefore = *ReadFile(backup);
        Launch();
        Prefs::SetString("Dig", inSave);
        RunFrames(1);
        Relaunch();
    }
};

// An empty string where an integer belongs passes both the checksum and the JSON parser, so the
// launch succeeds. The fault shows at the typed load, which brings the backup back in the middle
// of a running game.
TEST_F(WrongShapeTest, ARecordOfTheWrongShapeComesBackFromTheBackupWhereItReadsThere) {
    StoreDigs(R"({"rows":18})", R"({"rows":""})");
    Launch();
    EXPECT_EQ(LoadRecord<Dig>("Dig").rows, 18);
    EXPECT_EQ(Prefs::GetString("Dig"), R"({"rows":18})");
    EXPECT_EQ(Store().PendingTrouble(), SaveTrouble::RestoredBackup);
    EXPECT_THAT(Store().Unreadable(), testing::IsEmpty());
    EXPECT_THAT(ReadFile(file.string() + ".damaged-1").value_or(""), HasSubstr(R"({"rows":""})"));
    engine().Quit();
    EXPECT_TRUE(*ReadFile(backup) == backupBefore) << "the backup was renewed";

    // A second launch shows that the recovery reached the save and did not only change the values
    // in memory.
    Launch();
    EXPECT_EQ(LoadRecord<Dig>("Dig").rows, 18);
}

TEST_F(WrongShapeTest, ARecordOfTheWrongShapeInBothCopiesIsAbsentAndKeptAside) {
    StoreDigs(R"({"rows":"x"})", R"({"rows":""})");
    Launch();
    EXPECT_FALSE(TryLoadRecord<Dig>("Dig"));
    // Loading again must neither list the key twice nor put a second copy aside.
    EXPECT_FALSE(TryLoadRecord<Dig>("Dig"));
    EXPECT_EQ(Store().PendingTrouble(), SaveTrouble::PartLost);
    EXPECT_THAT(Store().Unreadable(), testing::ElementsAre("Dig"));
    EXPECT_THAT(ReadFile(file.string() + ".damaged-1").value_or(""), HasSubstr(R"({"rows":""})"));
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-2"));
    Prefs::SetString("Dig", R"({"rows":1})");
    engine().Quit();
    EXPECT_TRUE(*ReadFile(backup) == backupBefore) << "the backup was renewed";
}

TEST_F(SaveTest, TheBackupIsRenewedOnceTheLaunchHasLoadedAndOnlyFromASaveThatReadWhole) {
    const fs::path backup = folder.path / "save.backup.db";
    Launch();
    Prefs::SetInt("level", 1);
    engine().Quit();
    // The first pass expects a renewal, the second none, because a record was reported unreadable.
    // The level grows from 1 to 2 and then 3, so a renewed backup always differs from lastGood.
    for (const bool unreadable : {false, true}) {
        const std::string lastGood = *ReadFile(backup);
        Launch();
        bool loaded = false;
        Store().RenewBackupWhen([&] { return loaded; });
        Prefs::SetInt("level", Prefs::GetInt("level") + 1);
        RunFrames(2);
        // Killed now, the launch would leave the copy of the last good one.
        EXPECT_TRUE(*ReadFile(backup) == lastGood) << "renewed before the launch had loaded";
        if (unreadable) Store().ReportUnreadable("Mine");
        loaded = true;
        RunFrames(1);
        EXPECT_EQ(*ReadFile(backup) == lastGood, unreadable);
        // The store was given a lambda that refers to `loaded`, so this launch has to end before
        // the variable goes out of scope.
        Relaunch();
    }
}

TEST_F(SaveTest, AFailingWriteIsToldOnceAndRetried) {
    Launch();
    int told = 0;
    // Every report is dismissed at once, so a count of 1 after three seconds on a full disk shows
    // that the repeated failures are not told again.
    Store().OnTrouble.Add(NewNode(), [&] {
        told += Store().PendingTrouble() == SaveTrouble::WriteFailed;
        Store().DismissTrouble();
    });
    {
        const FullDisk fullDisk;
        Prefs::SetInt("gems", 40);
        RunSeconds(3);
    }
    EXPECT_EQ(told, 1);
    // Launch kills without a quit, so the 40 must have been written by a retry within this time
    // after the limit was lifted.
    RunSeconds(1.1);
    Launch();
    EXPECT_EQ(Prefs::GetInt("gems"), 40);
}

TEST_F(SaveTest, AFolderThatIsInUseOrNoFolderIsRefused) {
    Launch();
    PrefsStore second;
    EXPECT_THAT([&] { second.Open(folder.path); }, ThrowsMessage<SaveError>(HasSubstr("already running")));
    // `file` is a regular file, so no folder can exist beneath it.
    EXPECT_THAT([&] { second.Open(file / "below"); }, ThrowsMessage<SaveError>(HasSubstr("below cannot be written")));
}

// The first pass starts in a folder open to all, the second with every file in it loosened too,
// the log and the backup included. The two existence checks make sure that the listing has those
// files to look at.
TEST_F(SaveTest, TheFolderAndEveryFileInItAreTheOwnersAlone) {
    const auto shared = [this] {
        std::vector<std::string> shared;
        const auto check = [&](const fs::path& path) {
            if ((fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
                shared.push_back(path.filename());
            }
        };
        check(folder.path);
        for (const auto& entry : fs::directory_iterator(folder.path)) check(entry.path());
        return shared;
    };
    const auto loosen = [](const fs::path& path) { fs::permissions(path, fs::perms::all, fs::perm_options::add); };
    // A new save in a folder that others may read, and then one that an earlier version left open to all.
    loosen(folder.path);
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        // Without this the backup would not be there yet, as the test never quits.
        Store().RenewBackupWhen([] { return true; });
        Prefs::SetInt("gems", launch);
        RunFrames(1);
        EXPECT_TRUE(fs::exists(file.string() + "-wal"));
        EXPECT_TRUE(fs::exists(folder.path / "save.backup.db"));
        EXPECT_THAT(shared(), testing::IsEmpty()) << "launch " << launch;
        for (const auto& entry : fs::directory_iterator(folder.path)) loosen(entry.path());
        loosen(folder.path);
    }
}

// A blank text counts as no record and raises no warning, while one that breaks off is reported.
TEST_F(SaveTest, BlankAndUnreadableRecordsAreAbsent) {
    Prefs::SetString("blank", " ");
    Prefs::SetString("broken", "[1,");
    EXPECT_FALSE(TryLoadRecord<std::vector<int>>("blank"));
    EXPECT_FALSE(TryLoadRecord<std::vector<int>>("broken"));
    EXPECT_FALSE(HasWarning("blank"));
    EXPECT_TRUE(HasWarning("broken"));
}

}  // namespace
}  // namespace qs
