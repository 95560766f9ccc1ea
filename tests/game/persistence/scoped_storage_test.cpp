/*
 * Checks a store that keeps race values apart from the normal profile although both use the same
 * keys. A captured scope, made of a stable id and a cycle index, decides which race values are
 * read and written. Race values are saved in Prefs as one JSON bundle, with the scope mirrored in
 * plain keys beside it. The storage is static and caches what it has parsed, so a check of the
 * persisted state has to drop that cache first.
 */
#include "engine/base/clock.h"
#include "engine/storage/prefs.h"
#include "game/core/game_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/race/event/current_race_window.h"
#include "game/race/event/race_event_manager.h"
#include "support/engine_test.h"

namespace qs {
namespace {

using Storage = GameplaySaveScopeStorage;
using enum GameplaySaveScope;

class ScopedStorageTest : public EngineTest {
protected:
    // Creates the manager if there is none and otherwise reuses it, so one test can switch modes
    // repeatedly.
    static void SetMode(GameMode mode) {
        if (!GameManager::Instance()) NewNode().Add<GameManager>();
        GameManager::Instance()->gameMode = mode;
    }
};

TEST_F(ScopedStorageTest, ARaceKeepsItsOwnValuesUnderTheSameKeys) {
    Storage::SetInt("LevelNo", 40);
    SetMode(GameMode::Race);
    Storage::CaptureRaceEventScope(4021, 3);
    EXPECT_FALSE(Storage::HasKey("LevelNo"));
    EXPECT_EQ(Storage::GetInt("LevelNo", 5), 5);
    // With the last argument set, a key the race lacks is looked up in the normal profile, which
    // gives 40 instead of the fallback 5.
    EXPECT_EQ(Storage::GetInt("LevelNo", 5, ActiveGameplay, true), 40);

    Storage::SetInt("LevelNo", 2);
    EXPECT_EQ(Storage::GetInt("LevelNo", 0, NormalProfile), 40);
    // Pins the exact text, field order and the token 4021.3 included, so a change to the saved
    // format shows up here.
    EXPECT_EQ(
        Prefs::GetString(Storage::RaceStateBundleKey),
        R"({"activeStableId":"4021","activeCycleIndex":3,"scopedStates":[{"scopeToken":"4021.3","ints":)"
        R"([{"key":"LevelNo","value":2}],"floats":[],"strings":[]}],"globalInts":[],"globalFloats":[],"globalStrings":[]})");

    SetMode(GameMode::Normal);
    // Without this the reads below could be served from memory and would not prove that the bundle
    // parses back.
    Storage::ForgetCache();
    EXPECT_EQ(Storage::GetInt("LevelNo"), 40);
    EXPECT_EQ(Storage::GetInt("LevelNo", 0, RaceEvent), 2);
}

TEST_F(ScopedStorageTest, ANewCycleStartsCleanButKeepsGlobalValues) {
    Storage::CaptureRaceEventScope(4021, 3);
    Storage::SetFloat("HighScore", 1.5f, RaceEvent);
    Storage::SetRaceGlobalString("Seen", "yes");
    Storage::CaptureRaceEventScope(4021, 3);
    EXPECT_EQ(Storage::GetFloat("HighScore", 0, RaceEvent), 1.5f);

    // Moving on to cycle 4 discards the values of cycle 3, so going back finds it empty. Capturing
    // the scope already held, as above, keeps them, and race-global values belong to no cycle.
    Storage::CaptureRaceEventScope(4021, 4);
    Storage::CaptureRaceEventScope(4021, 3);
    EXPECT_FALSE(Storage::HasKey("HighScore", RaceEvent));
    EXPECT_EQ(Storage::GetRaceGlobalString("Seen"), "yes");
}

TEST_F(ScopedStorageTest, FallbackValuesJoinTheFirstCapturedScopeWhoseOwnWin) {
    Storage::ImportSerializedRaceState(
        R"({"scopedStates":[null,{"scopeToken":"7.1","ints":[{"key":"A","value":1}]}]})");
    // No scope is captured yet, so both writes wait in a fallback set. Capturing 7.1 merges that
    // set: A stays at the scope's own 1, B is missing there and comes in as 3.
    Storage::SetInt("A", 2, RaceEvent);
    Storage::SetInt("B", 3, RaceEvent);
    Storage::CaptureRaceEventScope(7, 1);
    EXPECT_EQ(Storage::GetInt("A", 0, RaceEvent), 1);
    EXPECT_EQ(Storage::GetInt("B", 0, RaceEvent), 3);
    EXPECT_EQ(Storage::GetSerializedRaceState().find("fallback"), std::string::npos);
}

TEST_F(ScopedStorageTest, TheClockLeadsOutsideARaceAndTheCapturedCycleInOne) {
    // A cycle every other day, which lasts one.
    const RaceEventConfig race{.Schedule = {0, 2, 1}, .StableId = 7};
    auto& races = NewNode().Add<RaceEventManager>();
    // The manager keeps a pointer to the local config, which therefore has to outlive the calls
    // below.
    races.configs = {&race};
    Storage::SetCurrentRaceScope([] { return CurrentRaceWindow().Scope(); });
    Clock::Set(DateTime(2026, 1, 2, 12));
    EXPECT_FALSE(Storage::CaptureCurrentRaceEventScope());
    Clock::Set(DateTime(2026, 1, 3, 12));
    ASSERT_TRUE(Storage::CaptureCurrentRaceEventScope());
    Storage::SetInt("Coins", 10, RaceEvent);

    Clock::Set(DateTime(2026, 1, 5, 12));
    // Outside race mode the captured cycle must match the clock's. Two days on it no longer does,
    // so the 99 is dropped and the read returns its fallback. In race mode the captured cycle
    // counts, and its 10 is intact.
    Storage::SetInt("Coins", 99, RaceEvent);
    EXPECT_EQ(Storage::GetInt("Coins", -1, RaceEvent), -1);
    SetMode(GameMode::Race);
    EXPECT_EQ(Storage::GetInt("Coins", -1, RaceEvent), 10);
}

TEST_F(ScopedStorageTest, OlderPlainKeysAreCopiedInAndDeletedWithTheirValue) {
    Storage::CaptureRaceEventScope(4021, 3);
    Prefs::SetInt("Velmora.Race.RunState.4021.3.LevelNo", 6);
    Prefs::SetInt("RaceBoostCycle", 7);
    // The first read copies the plain value into the race state, which is why the later 8 in the
    // plain key has no effect.
    EXPECT_EQ(Storage::GetInt("LevelNo", 0, RaceEvent), 6);
    EXPECT_EQ(Storage::GetRaceGlobalInt("RaceBoostCycle"), 7);
    Prefs::SetInt("RaceBoostCycle", 8);
    EXPECT_EQ(Storage::GetRaceGlobalInt("RaceBoostCycle"), 7);

    Storage::SetString("LevelNo", "also a text", RaceEvent);
    // One delete has to remove the int, the text and the older plain key, or the next lookup would
    // copy the plain value in again.
    Storage::DeleteKey("LevelNo", RaceEvent);
    Storage::DeleteRaceGlobalKey("RaceBoostCycle");
    EXPECT_FALSE(Storage::HasKey("LevelNo", RaceEvent));
    EXPECT_FALSE(Storage::HasRaceGlobalKey("RaceBoostCycle"));
}

TEST_F(ScopedStorageTest, ADamagedBundleTakesItsScopeFromAValidMirror) {
    Prefs::SetString(Storage::RaceStateBundleKey, "{oops");
    Prefs::SetInt(Storage::ActiveRaceCycleIndexKey, 3);
    // A negative, an empty and a too large id are refused; 4294967296 is 2^32, one more than 32
    // unsigned bits can hold.
    for (const char* id : {"-1", "4294967296", ""}) {
        Prefs::SetString(Storage::ActiveRaceStableIdKey, id);
        EXPECT_FALSE(Storage::HasCapturedRaceScope()) << id;
    }
    Prefs::SetString(Storage::ActiveRaceStableIdKey, "4021");
    EXPECT_EQ(Storage::TryGetCapturedRaceScope(), (RaceScope{4021, 3}));
    EXPECT_TRUE(HasWarning(Storage::RaceStateBundleKey));

    Storage::ClearCapturedRaceEventScope();
    EXPECT_FALSE(Prefs::HasKey(Storage::RaceStateBundleKey));
    EXPECT_FALSE(Prefs::HasKey(Storage::ActiveRaceStableIdKey));
}

}  // namespace
}  // namespace qs
