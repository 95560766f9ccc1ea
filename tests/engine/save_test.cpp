#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/base/files.h"
#include "engine/storage/prefs_store.h"
#include "engine/storage/record.h"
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
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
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

    TempFolder folder;
    const fs::path file = folder.path / "save.db";
};

TEST_F(SaveTest, KeepsTypesAndDropsOnlyTheFrameThatWasKilled) {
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
    Prefs::SetInt("int", 100);
    Prefs::Flush();

    Launch();
    EXPECT_EQ(Store().Values(), (PrefValues{{"int", -7}, {"float", 3.f}, {"digits", "12"}, {awkward, awkward}}));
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

TEST_F(SaveTest, AKillAtAnyMomentKeepsAFramesWritesTogether) {
    constexpr int Total = 1'000'000;
    int moved = 0;
    // On a busy machine it takes longer rounds before anything is committed at all.
    for (int round = 0; round < (moved > 0 ? 25 : 100); ++round) {
        Relaunch();
        const pid_t child = fork();
        if (child == 0) {
            for (Store().Open(folder.path);; RunFrames(1)) {
                Prefs::SetInt("purse", Prefs::GetInt("purse", Total) - 1);
                if (round % 2) Prefs::Flush();
                Prefs::SetInt("bank", Prefs::GetInt("bank") + 1);
            }
        }
        // Early rounds die while the file is being made, later ones amid commits.
        std::this_thread::sleep_for(std::chrono::microseconds(round * round * 150));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        Launch();
        ASSERT_FALSE(Store().PendingTrouble()) << "round " << round;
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
    const std::string damaged[] = {"", good.substr(0, 50), good.substr(0, good.size() / 2),
                                   std::string(good.size(), 'x'),
                                   good.substr(0, 4096) + std::string(good.size() - 4096, 'x')};
    int number = 0;
    for (const std::string& bytes : damaged) {
        WriteFileAtomically(file, bytes);
        Launch();
        EXPECT_EQ(Prefs::GetInt("level"), 9);
        EXPECT_EQ(Store().PendingTrouble(), SaveTrouble::RestoredBackup);
        EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(++number)), bytes);
        engine().Quit();
    }

    WriteFileAtomically(file, "ruined");
    WriteFileAtomically(folder.path / "save.backup.db", "ruined too");
    Launch();
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_EQ(Store().PendingTrouble(), SaveTrouble::StartedAnew);
}

class DamagedRecordTest : public SaveTest {
protected:
    static constexpr const char* Mine = R"({"rows":[[1,0,2],[0,0,3]],"depth":14,"chests":[{"at":[2,1],"open":false}]})";

    /// A save of a mine and its pickaxes, whose backup holds both whole, and then the mine as `damage` makes it.
    void DamageTheMine(const std::string& damage) {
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
    const std::string damaged[] = {std::string(Mine).substr(0, 40), flipped, "\x7f" + std::string(Mine).substr(1)};
    int number = 0;
    for (const std::string& damage : damaged) {
        DamageTheMine(damage);
        Launch();
        EXPECT_EQ(Prefs::GetString("Mine"), Mine) << damage;
        EXPECT_EQ(Prefs::GetInt("Pickaxes"), 119);
        EXPECT_EQ(Store().PendingTrouble(), SaveTrouble::RestoredBackup);
        EXPECT_THAT(*ReadFile(file.string() + ".damaged-" + std::to_string(++number)), HasSubstr(damage));
        engine().Quit();
        EXPECT_THAT(*ReadFile(backup), HasSubstr(Mine));
    }
}

TEST_F(DamagedRecordTest, WithoutACopyThatReadsTheRecordIsAbsentAndKeptAsideAndTheBackupStays) {
    // A mine begun after the backup was last renewed.
    Launch();
    Prefs::SetInt("Pickaxes", 50);
    engine().Quit();
    Launch();
    backupBefore = *ReadFile(backup);
    Prefs::SetString("Mine", R"({"rows":[[1)");
    RunFrames(1);
    Relaunch();

    Launch();
    EXPECT_FALSE(TryLoadRecord<Json>("Mine"));
    EXPECT_EQ(Prefs::GetInt("Pickaxes"), 50);
    EXPECT_FALSE(Store().PendingTrouble());
    EXPECT_THAT(*ReadFile(file.string() + ".damaged-1"), HasSubstr(R"({"rows":[[1)"));
    Prefs::SetInt("Pickaxes", 51);
    engine().Quit();
    EXPECT_EQ(*ReadFile(backup), backupBefore);
}

TEST_F(DamagedRecordTest, ARecordThatALoaderCannotReadKeepsTheBackupAsItWas) {
    Launch();
    Prefs::SetString("Mine", Mine);
    engine().Quit();
    Launch();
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

TEST_F(SaveTest, AFailingWriteIsToldOnceAndRetried) {
    Launch();
    int told = 0;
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
    RunSeconds(1.1);
    Launch();
    EXPECT_EQ(Prefs::GetInt("gems"), 40);
}

TEST_F(SaveTest, AFolderThatIsInUseOrNoFolderIsRefused) {
    Launch();
    PrefsStore second;
    EXPECT_THAT([&] { second.Open(folder.path); }, ThrowsMessage<SaveError>(HasSubstr("already running")));
    EXPECT_THAT([&] { second.Open(file / "below"); }, ThrowsMessage<SaveError>(HasSubstr("below cannot be written")));
}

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
        Prefs::SetInt("gems", launch);
        RunFrames(1);
        EXPECT_TRUE(fs::exists(file.string() + "-wal"));
        EXPECT_TRUE(fs::exists(folder.path / "save.backup.db"));
        EXPECT_THAT(shared(), testing::IsEmpty()) << "launch " << launch;
        for (const auto& entry : fs::directory_iterator(folder.path)) loosen(entry.path());
        loosen(folder.path);
    }
}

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
