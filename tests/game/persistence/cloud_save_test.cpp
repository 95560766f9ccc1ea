/*
 * Restores a cloud copy into the local save and checks what lands where. The first tests work on
 * bare engine slots: they fill Prefs, place a copy in the CloudStorage slot, run a
 * TormalisStorageInitializer and read back Prefs, the race storage and the troubles told to the
 * player. The later ones boot a game on a save folder and look at the boot's length and at
 * cloud.json. Local values and the copy have to be in place before Initialize, since it may finish
 * the restore within the call.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_store.h"
#include "game/core/data_assets.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/flow/tormalis_storage_initializer.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/persistence/data_handler.h"
#include "game/persistence/dynamic_prefs_registry.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/tormalis_save_data.h"
#include "game/race/boosts/race_game_stats_manager.h"
#include "services/publisher/connectivity.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace qs {
namespace {

using Storage = GameplaySaveScopeStorage;
using Keys = std::vector<std::string>;

class CloudSaveTest : public EngineTest {
protected:
    static CloudStorage& Cloud() { return Slot<CloudStorage>(); }

    /// As the start-up does, with the records that the core's and the heroes' scene builders register.
    static void InitializeData() {
        DataHandler::RegisterData<CurrencyDataSO>();
        DataHandler::RegisterData<SceneDataSO>();
        DataHandler::RegisterData<HeroCardDataSO>();
        DataHandler::RegisterData<HeroPerksDataSO>();
        DataHandler::RegisterData<SelectedHeroDataSO>();
        DataHandler::InitializeData();
    }

    // With the core ready, the request done and the storage working, the restore is over when this
    // returns. Otherwise IsLoaded may still be false until RunSeconds lets the wait pass.
    static TormalisStorageInitializer& Restore(Json properties = Json::Object({{"MoneyCount", 250}})) {
        Cloud().copy = {1, std::move(properties)};
        auto& initializer = NewNode().Add<TormalisStorageInitializer>();
        initializer.Initialize();
        return initializer;
    }
};

TEST_F(CloudSaveTest, AFreshInstallGetsBackProgressHeroesAndTheRace) {
    InitializeData();
    DataHandler::GetData<SelectedHeroDataSO>()->SelectedHeroID = 3;
    DataHandler::SaveAllData();
    Prefs::SetInt("ENERGY", 12);
    Prefs::SetFloat("PreviousWorldDPS", 2.3f);
    Prefs::SetString("MountSystemSave.v1.mount.3", "pony");
    Prefs::SetString("Card_Mine_Premium_Data", "card");
    Prefs::SetInt("Week_7", 2);
    DynamicPrefsRegistry::TrackInt("Week_7");
    Storage::CaptureRaceEventScope(4021, 3);
    Storage::SetInt("RaceCoinCount", 40, GameplaySaveScope::RaceEvent);
    auto& boosts = NewNode().Add<RaceGameStatsManager>();
    boosts.Init(3);
    boosts.AddBoost(RaceBoostType::ExtraCoinPercentage, 25);
    // This export and the last one both go through text and back, so the final comparison sets
    // like against like, floats such as 2.3f included.
    const Json copy = Json::Parse(TormalisSaveData().Export().Dump());
    // 118 single properties and five maps, as listed in saved_keys_test.cpp. Members are written
    // even for keys that hold nothing here, so a property or map added to the copy changes this
    // number.
    EXPECT_EQ(copy.Members().size(), 123u);
    EXPECT_EQ(copy["Energy"], 12);

    Relaunch();
    // The restore comes first, so that InitializeData finds the hero record in the Prefs that the
    // copy has just filled.
    Restore(copy);
    InitializeData();
    EXPECT_EQ(DataHandler::GetData<SelectedHeroDataSO>()->SelectedHeroID, 3);
    EXPECT_EQ(Storage::GetInt("RaceCoinCount", 0, GameplaySaveScope::RaceEvent), 40);
    auto& restoredBoosts = NewNode().Add<RaceGameStatsManager>();
    restoredBoosts.Init(3);
    EXPECT_FLOAT_EQ(restoredBoosts.GetCoinMultiplier(), 1.25f) << "the race's boosts ride in its bundle";
    EXPECT_EQ(Prefs::GetString("Card_Mine_Premium_Data"), "card");
    EXPECT_EQ(Json::Parse(TormalisSaveData().Export().Dump()), copy);
}

TEST_F(CloudSaveTest, DefaultsAndExistingOnlyKeysOverwriteButNeverCreate) {
    Prefs::SetInt("MoneyCount", 500);
    Prefs::SetInt("GemsCount", 5);
    Prefs::SetInt("ReviewRequested", 0);
    // Zero replaces the stored 500, but DiamondsCount and PrestigeUpgradesData hold their defaults
    // and have no local key, so none is made. ReviewRequested and FirstInstallDate are restored
    // over an existing key only: the first goes from 0 to 1, the second stays out. GemsCount is
    // not in the copy and keeps its 5.
    Restore(Json::Parse(R"({"MoneyCount":0,"DiamondsCount":0,"PrestigeUpgradesData":" ","ReviewRequested":1,
                            "FirstInstallDate":"then","DynamicIntPrefs":{"X":0}})"));
    EXPECT_EQ(DynamicPrefsRegistry::GetIntKeys(), Keys{"X"});
    // X is listed in the registry but gets no value, as its 0 is a default too. Without the
    // registry's own record, just the plain values are left to compare.
    Prefs::DeleteKey(DynamicPrefsRegistry::RegistryKey);
    EXPECT_EQ(Slot<PrefsStore>().Values(), (PrefValues{{"MoneyCount", 0}, {"GemsCount", 5}, {"ReviewRequested", 1}}));

    // Called directly, outside the initializer's restore, Import does create the key that was held
    // back above.
    TormalisSaveData().Import(Json::Object({{"FirstInstallDate", "then"}}));
    EXPECT_TRUE(Prefs::HasKey("FirstInstallDate"));
}

/// The troubles that wait to be told, oldest first; told, they are gone.
std::vector<SaveTrouble> TellTroubles() {
    std::vector<SaveTrouble> troubles;
    for (PrefsStore& store = Slot<PrefsStore>(); store.PendingTrouble(); store.DismissTrouble()) {
        troubles.push_back(*store.PendingTrouble());
    }
    return troubles;
}

TEST_F(CloudSaveTest, AnOlderCopyMendsOnlyTheValuesThatCouldNotBeReadWhereTheyReadInIt) {
    Prefs::SetInt("MoneyCount", 500);
    Prefs::SetInt("ENERGY", 3);
    Prefs::SetString("PrestigeUpgradesData", R"({"upgradeLevelFl)");
    Prefs::SetString("TalentsSaveData", "[1,");
    // As the save finds them when it opens, before it tells the player.
    for (const char* key : {"ENERGY", "PrestigeUpgradesData", "TalentsSaveData"}) {
        Slot<PrefsStore>().ReportUnreadable(key);
    }
    // Clears what the reports may have raised, so that the list checked below holds only what the
    // restore adds.
    TellTroubles();
    Cloud().copy = {1, Json::Parse(R"({"MoneyCount":250,"PrestigeUpgradesData":"{\"upgradeLevelFlags\":[2]}",
                                       "TalentsSaveData":"{\"tal","Energy":12})")};
    // Supersede makes the copy count as older than the save. Without it the restore would write
    // 250 over the sound MoneyCount of 500; with it, only the reported keys are open to change.
    Cloud().Supersede();
    NewNode().Add<TormalisStorageInitializer>().Initialize();
    EXPECT_EQ(Prefs::GetInt("MoneyCount"), 500);
    EXPECT_EQ(Prefs::GetInt("ENERGY"), 12);
    EXPECT_EQ(Prefs::GetString("PrestigeUpgradesData"), R"({"upgradeLevelFlags":[2]})");
    // The copy's own text for this key is cut off as well, so the local one stays and PartLost
    // follows the mending.
    EXPECT_EQ(Prefs::GetString("TalentsSaveData"), "[1,");
    EXPECT_EQ(TellTroubles(), (std::vector{SaveTrouble::MendedFromCloud, SaveTrouble::PartLost}));

    // Where the copy mends all, or there is none, the player is told so.
    Prefs::SetString("TalentsSaveData", "[1,");
    Cloud().copy->properties.Set("TalentsSaveData", "[2]");
    NewNode().Add<TormalisStorageInitializer>().Initialize();
    EXPECT_EQ(TellTroubles(), std::vector{SaveTrouble::MendedFromCloud});
    Cloud().copy.reset();
    NewNode().Add<TormalisStorageInitializer>().Initialize();
    EXPECT_EQ(TellTroubles(), std::vector{SaveTrouble::PartLost});
}

// A blank text is a value the copy holds, as the backup's blank is: it reads as no record, and mends.
TEST_F(CloudSaveTest, ABlankTextInAnOlderCopyMendsAsTheBackupsDoes) {
    Prefs::SetString("NEXT_ENERGY_TIME", "2026-03-01 10:00:00");
    Prefs::SetString("PrestigeUpgradesData", R"({"upgradeLevelFl)");
    for (const char* key : {"NEXT_ENERGY_TIME", "PrestigeUpgradesData"}) Slot<PrefsStore>().ReportUnreadable(key);
    TellTroubles();
    Cloud().copy = {1, Json::Parse(R"({"NextEnergyTime":"","PrestigeUpgradesData":" "})")};
    Cloud().Supersede();
    NewNode().Add<TormalisStorageInitializer>().Initialize();
    EXPECT_EQ(Prefs::GetString("NEXT_ENERGY_TIME", "absent"), "");
    EXPECT_EQ(Prefs::GetString("PrestigeUpgradesData"), " ");
    EXPECT_EQ(TellTroubles(), std::vector{SaveTrouble::MendedFromCloud});
}

TEST_F(CloudSaveTest, RaceValuesGoIntoALocalBundleThatAnEmptyOneLeavesAlone) {
    // The race is captured first, so that RaceCoinCount has a local bundle to go into. It is then
    // read through the RaceEvent scope, and no plain key of that name may appear.
    Storage::CaptureRaceEventScope(4021, 3);
    Restore(Json::Parse(R"({"RaceCoinCount":40,"RaceEventSeenV2":"seen","RaceRunStateBundleV1":""})"));
    EXPECT_EQ(Storage::GetInt("RaceCoinCount", 0, GameplaySaveScope::RaceEvent), 40);
    EXPECT_EQ(Storage::GetRaceGlobalString("Velmora.Race.EventSeenV2"), "seen");
    EXPECT_FALSE(Prefs::HasKey("RaceCoinCount"));
}

TEST_F(CloudSaveTest, TheRegistryListsEachKeyOnceAndBackfillsOnce) {
    using Registry = DynamicPrefsRegistry;
    Prefs::SetString(Registry::RegistryKey,
                     R"({"records":[{"key":"A","type":1},{"key":"B","type":1},{"key":"A","type":1}]})");
    EXPECT_EQ(Registry::GetIntKeys(), (Keys{"A", "B"}));
    Registry::Untrack("A");
    Registry::TrackFloat("B");
    Registry::BackfillPreviligeCardKeysIfNeeded();
    Prefs::SetString("Card_Energy_Basic_Data", "late");
    // Dropping the cache makes the second backfill read the stored registry, so the done flag must
    // have been saved. The card stored in between stays out of the records.
    Registry::ForgetCache();
    Registry::BackfillPreviligeCardKeysIfNeeded();
    EXPECT_EQ(Prefs::GetString(Registry::RegistryKey),
              R"({"previligeCardBackfillDone":true,"records":[{"key":"B","type":2}]})");
}

TEST_F(CloudSaveTest, ASlowRequestIsAwaitedForFiveSecondsAndOfflineNotAtAll) {
    Cloud().requestDone = false;
    const auto& slow = Restore();
    // The wait ends between 4.9 and 5.1 seconds, and the copy at hand is restored although the
    // request is still open. Offline, the same open request costs no time.
    RunSeconds(4.9);
    EXPECT_FALSE(slow.IsLoaded());
    RunSeconds(0.2);
    EXPECT_TRUE(slow.IsLoaded());
    EXPECT_EQ(Prefs::GetInt("MoneyCount"), 250);

    Slot<Connectivity>().reachable = false;
    EXPECT_TRUE(Restore().IsLoaded());
}

TEST_F(CloudSaveTest, AMissingCoreOrAFailingStorageEndsTheRestoreWithAnError) {
    Cloud().coreReady = false;
    Restore();
    RunSeconds(10.1);
    EXPECT_TRUE(ClaimError("TormalisCore never ready."));
    EXPECT_FALSE(Prefs::HasKey("MoneyCount"));

    Cloud().coreReady = true;
    Cloud().failing = true;
    EXPECT_FALSE(Restore().IsLoaded());
    EXPECT_TRUE(ClaimError("[TormalisStorageInitializer] Failed: "));
    // A failure leaves the restore early, and the load scope has to be closed on that path too.
    EXPECT_FALSE(TormalisSaveData::IsCloudLoadScopeActive());
}

TEST_F(CloudSaveTest, ABadMemberCostsOnlyItself) {
    // The text in MoneyCount and the number in place of the MountSubKeys map are skipped, while
    // the good members around them still arrive and the restore counts as loaded.
    EXPECT_TRUE(Restore(Json::Parse(R"({"LevelNo":4,"MoneyCount":"lots","GemsCount":9,"MountSubKeys":1})")).IsLoaded());
    EXPECT_EQ(Prefs::GetInt("LevelNo"), 4);
    EXPECT_FALSE(Prefs::HasKey("MoneyCount"));
    EXPECT_EQ(Prefs::GetInt("GemsCount"), 9);
}

/// Something wrong with the cloud, how long the boot waits for it at least, and whether the copy is restored anyway.
struct CloudTrouble {
    const char* name;
    bool online;
    void (*spoil)(CloudStorage&);
    // In played seconds; the boot has to end less than one second after it.
    double wait;
    bool restores;
    const char* error = "";
};

class CloudTroubleTest : public GameTest, public testing::WithParamInterface<CloudTrouble> {};

TEST_P(CloudTroubleTest, TheGameIsReachedAndOnlyAFailedRestoreKeepsTheLocalSave) {
    const CloudTrouble& trouble = GetParam();
    if (*trouble.error) game.AllowError(trouble.error);
    game.SetOnline(trouble.online);
    game.Boot([&] {
        Slot<CloudStorage>().copy = {1 << 20, Json::Object({{"GemsCount", 120}})};
        trouble.spoil(Slot<CloudStorage>());
    });
    game.Step();
    game.WaitUntil([] { return Scene::Name() != SceneName::Boot; }, "the end of the boot");
    EXPECT_GE(game.PlayedSeconds(), trouble.wait);
    EXPECT_LT(game.PlayedSeconds(), trouble.wait + 1);
    game.WaitForScene();
    // The default of -1 tells a key that was not restored from a stored count.
    EXPECT_EQ(Prefs::GetInt("GemsCount", -1), trouble.restores ? 120 : -1);
}

// Offline and SlowRequest leave the request open alike, yet wait 0 and 5 seconds, and both restore
// the copy. NoCore and FailingLoad end with an error and restore nothing.
INSTANTIATE_TEST_SUITE_P(
    Boot, CloudTroubleTest,
    testing::Values(CloudTrouble{"Offline", false, [](CloudStorage& cloud) { cloud.requestDone = false; }, 0, true},
                    CloudTrouble{"SlowRequest", true, [](CloudStorage& cloud) { cloud.requestDone = false; }, 5, true},
                    CloudTrouble{"NoCore", true, [](CloudStorage& cloud) { cloud.coreReady = false; }, 10, false,
                                 "TormalisCore never ready."},
                    CloudTrouble{"FailingLoad", true, [](CloudStorage& cloud) { cloud.failing = true; }, 0, false,
                                 "[TormalisStorageInitializer] Failed: "}),
    [](const auto& info) { return std::string(info.param.name); });

using CloudInGameTest = GameTest;

TEST_F(CloudInGameTest, TheCopyOfALastSessionStartsAFreshInstall) {
    Play("set IsChapterNew int 0\nset LevelNo int 7\nset GemsCount int 120\nlaunch\nquit");
    // Only save.db goes; cloud.json stays in the folder and brings back LevelNo 7, which the game
    // shows as Level 8.
    std::filesystem::remove(game.Options().saveDir / "save.db");
    Play("launch\nuntil Level 8\nexpect-key GemsCount 120");
    Play("quit\nset GemsCount int 5\nlaunch\nexpect-key GemsCount 5");
}

TEST_F(CloudInGameTest, NothingIsUploadedBeforeTheGameSceneHasLoadedTheHeroes) {
    const auto file = game.Options().saveDir / "cloud.json";
    Play("set IsChapterNew int 0\nlaunch\nquit");
    const auto copy = ReadFile(file);
    ASSERT_THAT(copy, testing::Optional(testing::HasSubstr("SelectedHeroData")));

    std::filesystem::remove(game.Options().saveDir / "save.db");
    game.Boot();
    // Two steps are enough for the restore but not for the scene that loads the heroes, so the
    // quit falls between the two. An upload at this point could replace the copy with one that
    // lacks them.
    game.Step(2);
    ASSERT_TRUE(TormalisStorageInitializer::Instance()->IsLoaded());
    game.Quit();
    EXPECT_EQ(ReadFile(file), copy);
}

}  // namespace
}  // namespace qs
