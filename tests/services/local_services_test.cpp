/*
 * Checks the services that InstallLocalServices sets up over a folder: the cloud copy of the save,
 * settings, remote values, identity, analytics and the store. The fixture keeps one temporary
 * folder for the whole test, so a second Launch meets what the first left on disk. Files that a
 * service should read are written before Launch.
 */
#include "services/local_services.h"

#include "engine/base/files.h"
#include "engine/storage/prefs.h"
#include "services/publisher/analytics.h"
#include "services/publisher/cloud_storage.h"
#include "services/publisher/identity.h"
#include "services/publisher/remote_config.h"
#include "services/publisher/settings.h"
#include "services/store/store.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

// A record of a single number, so that the gems alone tell whether the local save or the cloud
// copy won.
struct GemsRecord : CloudRecord {
    Json Export() const override { return Json::Object({{"gems", Prefs::GetInt("gems")}}); }
    void Import(const Json& properties) override {
        Prefs::SetInt("gems", static_cast<int>(properties["gems"].AsInt()));
    }
    PrefKeys Mend(const Json&, const PrefKeys&) override { return {}; }
};

class LocalServicesTest : public EngineTest {
protected:
    // Relaunch drops the running engine without Quit, as a killed process would. The frame comes
    // before Load, so the new launch count is already saved when the cloud copy is compared.
    void Launch() {
        Relaunch();
        InstallLocalServices(folder.path);
        Prefs::SetInt("launches", Prefs::GetInt("launches") + 1);
        RunFrames(1);
        Slot<CloudStorage>().Load(std::make_shared<GemsRecord>());
    }

    // The frame makes the change last: a preference set without one is gone after the next Launch.
    void Earn(int gems) {
        Prefs::SetInt("gems", gems);
        RunFrames(1);
    }

    TempFolder folder;
};

TEST_F(LocalServicesTest, TheCloudCopyServesAFreshInstallButNeverUndoesNewerProgress) {
    Launch();
    for (int gems = 1; gems <= 10; ++gems) Earn(gems);
    // The cloud copy holds 10 from here on; the 20 earned next exists only in the local save.
    Slot<CloudStorage>().Save();
    Earn(20);
    Launch();
    EXPECT_EQ(Prefs::GetInt("gems"), 20);

    // The engine must be done with the save before its file is removed. Without save.db the next
    // Launch is a fresh install, and the cloud's 10 comes back.
    engine().Quit();
    fs::remove(folder.path / "save.db");
    Launch();
    EXPECT_EQ(Prefs::GetInt("gems"), 10);
    // The new save has seen far fewer changes than the one behind the cloud copy, yet its 30 must
    // win over the 10.
    Earn(30);
    Launch();
    EXPECT_EQ(Prefs::GetInt("gems"), 30);
}

TEST_F(LocalServicesTest, TheCloudCopyDoesNotBringBackHalfOfAKilledFrame) {
    Launch();
    Earn(10);
    // No frame follows this 0, so neither the local save nor the cloud copy made in mid-frame may
    // bring it back.
    Prefs::SetInt("gems", 0);
    Slot<CloudStorage>().Save();
    Launch();
    EXPECT_EQ(Prefs::GetInt("gems"), 10);
}

TEST(EditSave, IsNotUndoneByTheCloudCopy) {
    const TempFolder folder;
    WriteFileAtomically(folder.path / "cloud.json", R"({"revision":50,"properties":{"gems":1}})");
    EditSave(folder.path, [] { Prefs::SetInt("gems", 7); });

    const Engine engine;
    InstallLocalServices(folder.path);
    Slot<CloudStorage>().Load(std::make_shared<GemsRecord>());
    EXPECT_EQ(Prefs::GetInt("gems"), 7);
}

TEST_F(LocalServicesTest, ReadsSettingsAndRemoteValues) {
    WriteFileAtomically(folder.path / "settings.json", R"({"environment":"Development","timeServerHost":"localhost"})");
    WriteFileAtomically(folder.path / "remote_config.json", R"({"on":true,"record":{"a":1},"word":"soon"})");
    // The value goes in as text and is read below as the number -30. The entries written to the
    // file above must still be readable afterwards.
    RemoteConfig::Store(folder.path, "offset", "-30");
    Launch();
    EXPECT_EQ(Slot<Settings>().environment, TormalisEnvironment::Development);
    EXPECT_EQ(Slot<Settings>().timeServerHost, "localhost");
    EXPECT_TRUE(RemoteConfig::GetBool("on"));
    EXPECT_EQ(RemoteConfig::GetString("record"), R"({"a":1})");
    EXPECT_EQ(RemoteConfig::GetInt("offset"), -30);
    // "soon" is not a number, so the caller's fallback of 4 comes back.
    EXPECT_EQ(RemoteConfig::GetInt("word", 4), 4);
}

TEST_F(LocalServicesTest, UnreadableFilesAreNamedAndIgnored) {
    const char* const files[] = {"settings.json", "remote_config.json", "cloud.json"};
    // "[3]" is valid JSON, but an array where an object is needed, so this tests the shape and not
    // the syntax.
    for (const char* file : files) WriteFileAtomically(folder.path / file, "[3]");
    Launch();
    for (const char* file : files) EXPECT_TRUE(HasWarning(file)) << file;
}

TEST_F(LocalServicesTest, TheUserIdLastsAndTheSecretMustBePrivate) {
    // A secret from the environment could make both loads agree, while this test expects a new one
    // for each load.
    unsetenv("QUILLSTONE_GAME_SECRET");
    const Identity first = LoadIdentity(folder.path);
    EXPECT_EQ(LoadIdentity(folder.path).userId, first.userId);
    EXPECT_NE(LoadIdentity(folder.path).gameSecret, first.gameSecret);

    WriteFileAtomically(folder.path / "game_secret", "hush\n");
    EXPECT_EQ(LoadIdentity(folder.path).gameSecret, "hush");
    // One added read permission for others is enough for the file's secret to be refused, and the
    // warnings must not quote it.
    fs::permissions(folder.path / "game_secret", fs::perms::others_read, fs::perm_options::add);
    EXPECT_NE(LoadIdentity(folder.path).gameSecret, "hush");
    EXPECT_FALSE(HasWarning("hush"));
}

TEST_F(LocalServicesTest, AnalyticsGoesToARotatedFileForItsOwnerAlone) {
    const fs::path file = folder.path / "analytics.jsonl";
    // 3 << 20 is 3,145,728 bytes, enough to make the log rotate. The parse below takes the whole
    // new file, so it must hold this one event.
    WriteFileAtomically(file, std::string(3 << 20, '\n'));
    Launch();
    Analytics::CurrencyTransaction("Gems", 3, -5, 20, "chest");
    const Json line = Json::Parse(*ReadFile(file));
    EXPECT_EQ(line["level"], 3);
    EXPECT_EQ(line["parameters"].Dump(), R"({"currency":"Gems","amount":-5,"final_amount":20,"source":"chest"})");
    EXPECT_TRUE(fs::exists(folder.path / "analytics.jsonl.1"));
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(LocalServicesTest, ADoubleTapBuysOnceInALaterFrame) {
    int bought = 0;
    // A success adds 1 and a failure 0, so `bought` counts purchases and not calls.
    const Callback<bool> count(NewNode(), [&](bool success) { bought += success; });
    Slot<Store>().Purchase("gems", count);
    Slot<Store>().Purchase("gems", count);
    EXPECT_EQ(bought, 0);
    RunFrames(3);
    EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace qs
