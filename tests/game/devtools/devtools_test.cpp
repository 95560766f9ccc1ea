/*
 * Plays the real game with its developer tools and checks who gets them and what they change. A
 * test prepares saved values and the tester flag, launches, then acts through Play scripts, by
 * typing into the debug canvas's fields or by direct calls. It reads the result from the data
 * assets, the prefs, the scene or the log. The canvas belongs to the scene and is replaced when
 * one loads, while the console hangs under the persistent root.
 */
#include <fstream>

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/data_assets.h"
#include "game/core/flow/scene_controller.h"
#include "game/devtools/debug_canvas_manager.h"
#include "game/devtools/debug_console.h"
#include "game/devtools/debug_manager.h"
#include "game/devtools/debug_options.h"
#include "game/devtools/developer_tools.h"
#include "game/devtools/race_save_manager.h"
#include "game/devtools/test_user.h"
#include "game/devtools/tournament_display.h"
#include "game/persistence/data_handler.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/run/camera/camera_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

using testing::HasSubstr;

/// A player on level 4 of the first era, past the fly-over.
class Devtools : public GameTest {
protected:
    // LevelNo counts from 0, so 3 is level 4.
    Devtools() {
        game.Set("LevelNo", 3);
        game.Set("IsChapterNew", 0);
        game.Set("ReviewRequested", 1);
    }

    void LaunchAsTester() {
        game.SetTestUser(true);
        Play("launch");
    }
    // Looked up on each call, since a scene load replaces the canvas; empty when there is none.
    static Ref<DebugCanvasManager> Canvas() { return Scene::Find<DebugCanvasManager>(); }
    static bool ConsoleStarted() {
        const auto console = Scene::PersistentRoot().GetInChildren<DebugConsole>();
        return console && console->node().IsActive();
    }
    /// What was logged since the console began to listen.
    static std::string LogText() {
        std::string text;
        for (const auto& line : Slot<DebugLogBuffer>().lines) text += line.second + "\n";
        return text;
    }
};

TEST_F(Devtools, APlayerSeesNoneOfItWhateverTheSaveFolderSays) {
    // The file claims a test build, and the claim has to be ignored.
    std::ofstream(game.Options().saveDir / "settings.json") << R"({"testBuild": true})";
    game.SetTestUser(std::nullopt, false);
    Play("launch");
    EXPECT_FALSE(TestFlightChecker::IsTestUser());
    EXPECT_FALSE(Canvas());
    EXPECT_FALSE(ConsoleStarted());
    Play("expect-no Console\nexpect-no Debug");
}

TEST_F(Devtools, TheRemoteSwitchStartsTheConsoleAloneWithOnlyTheOptions) {
    // The remote switch brings the console, but neither the canvas nor the tools that change a
    // race save or a tournament.
    game.SetRemote("debugger_enabled", "true");
    Play("launch");
    EXPECT_FALSE(Canvas());
    EXPECT_TRUE(ConsoleStarted());
    // The slow motion of a run may have stopped time: the console still answers.
    Time::SetScale(0);
    Play("tap Console\nwait 0.3\ntap Options\nexpect CurrencyCount\nexpect-no Race save\nexpect-no Tournament/Join");
    Time::SetScale(1);
}

TEST_F(Devtools, ATesterGetsTheCanvasAtEverySceneStartAndClosingAppliesTheTimeScale) {
    LaunchAsTester();
    ASSERT_TRUE(Canvas());
    EXPECT_TRUE(Canvas()->IsShown());
    // The console's button would lie over the canvas's fields: it stands aside until the canvas closes.
    Play("expect-no Console");
    // Dragging to the far left picks the smallest scale. The slider just stores it; time keeps
    // running at 1 until Close applies it.
    Play("tap @Pages\ntap In-Game\ndrag @TimeScale 0.01 0.3 0.2");
    EXPECT_FLOAT_EQ(Canvas()->sliderTimeScale, devtools::MinTimeScale);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    Play("tap @Close");
    EXPECT_FALSE(Canvas()->IsShown());
    EXPECT_FLOAT_EQ(Time::Scale(), devtools::MinTimeScale);
    Time::SetScale(1);
    Play("expect Console");

    // A retry loads the scene afresh, with a new canvas that opens by itself and pushes the
    // console aside again.
    SceneController::Instance()->RetryScene();
    Play("until-scene");
    ASSERT_TRUE(Canvas());
    EXPECT_TRUE(Canvas()->IsShown());
    Play("expect-no Console");
}

TEST_F(Devtools, LoadingStoresTheTypedLevelLessOneAndNeverBelowZero) {
    LaunchAsTester();
    const DebugCanvasView& view = Canvas()->View();
    view.levelInputField->SetText("13");
    view.chapterInputField->SetText("2");
    // The typed level reaches the asset at once, less one, before Load is tapped; the chapter goes
    // in as typed.
    EXPECT_EQ(DataHandler::GetData<SceneDataSO>()->LevelNo, 12);
    Play("tap Load\nuntil-scene\nexpect-key LevelNo 12\nexpect-key CurrentChapterIndex 2");

    // The scene has been replaced, so the view is fetched again; the reference taken above belongs
    // to the old canvas.
    Canvas()->View().levelInputField->SetText("-4");
    Play("tap Load\nuntil-scene\nexpect-key LevelNo 0");

    Canvas()->View().levelInputField->SetText("1e20");
    Canvas()->HandleLoadLevel();
    Play("wait 0.5\nexpect-key LevelNo 0");
}

TEST_F(Devtools, CurrenciesChangeOnSetAndOnlyFromNumbers) {
    LaunchAsTester();
    const DebugCanvasView& view = Canvas()->View();
    view.moneyInputField->SetText("abc");
    view.diamondInputField->SetText("7");
    Play("tap @Pages\ntap Currency\ntap Set");
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Money), 0);
    view.moneyInputField->SetText("1500.7");
    // One field that is no finite number holds back the whole Set: the valid 1500.7 beside nan is
    // not applied either. Once both are numbers, 1500.7 loses its fraction and 1e20 is accepted.
    view.diamondInputField->SetText("nan");
    Play("tap Set");
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Money), 0);
    view.diamondInputField->SetText("1e20");
    Play("tap Set");
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Money), 1500);
    EXPECT_GT(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Diamonds), 0);
    // Scrolls need no Set: the balance changes as the text does, cut to 12.
    view.scrollInputField->SetText("12.9");
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Scroll), 12);

    Play("tap @Pages\ntap Data\ntap Reset data");
    EXPECT_EQ(DataHandler::GetData<CurrencyDataSO>()->MoneyCount, 0);
    EXPECT_EQ(view.moneyInputField->GetText(), "0");
}

/// What is typed lands as one whole number in the asset and in the balance, even past what a float holds exactly.
TEST_F(Devtools, TheAssetAndTheBalanceTakeTheSameWholeNumber) {
    // An older file holds floats.
    game.Set("Data_CurrencyData", R"({"MoneyCount":1500.5,"DiamondsCount":3,"ScrollsCount":0})");
    LaunchAsTester();
    const DebugCanvasView& view = Canvas()->View();
    EXPECT_EQ(view.moneyInputField->GetText(), "1500.5");
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; stored as a float it would
    // read 16777216. 1500.7 is cut and 1e20 stops at the largest int.
    const struct {
        const char* typed;
        int whole;
    } cases[] = {{"16777217", 16777217}, {"2000000001", 2000000001}, {"1500.7", 1500}, {"1e20", 2147483647}};
    Play("tap @Pages\ntap Currency");
    for (const auto& [typed, whole] : cases) {
        SCOPED_TRACE(typed);
        view.moneyInputField->SetText(typed);
        view.diamondInputField->SetText(typed);
        Play("tap Set");
        const CurrencyDataSO& asset = *DataHandler::GetData<CurrencyDataSO>();
        // Compared as doubles, which hold any int exactly, so the check itself cannot hide a
        // rounding.
        EXPECT_EQ(static_cast<double>(asset.MoneyCount), whole);
        EXPECT_EQ(static_cast<double>(asset.DiamondsCount), whole);
        EXPECT_EQ(Balance(CurrencyType::Money), whole);
        EXPECT_EQ(Balance(CurrencyType::Diamonds), whole);
    }
    Play("quit\nlaunch");
    EXPECT_EQ(DataHandler::GetData<CurrencyDataSO>()->MoneyCount, 2147483647);
}

TEST_F(Devtools, HoldingSeesThroughAndTheCameraFieldsMoveTheLiveCamera) {
    LaunchAsTester();
    Play("tap @Pages\ntap In-Game");
    const DebugCanvasView& view = Canvas()->View();
    const Ref<VirtualCamera> camera = CameraManager::Instance()->GetActiveVirtualCamera();
    view.camTiltInputField->SetText("12.5");
    // inf is refused, so the field of view keeps its 60, while the tilt follows the text at once.
    view.camFOVInputField->SetText("inf");
    EXPECT_FLOAT_EQ(camera->tilt, 12.5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);

    // The overlay is faint while the finger is down: 0.1 when held, 1 again two frames after the
    // release.
    const Vec2 hold = Sight::TapPointOfNode("SeeThrough").value();
    Input::Press(0, hold);
    game.Step(3);
    EXPECT_FLOAT_EQ(view.overlay.group->alpha, 0.1f);
    Input::Release(0, hold);
    game.Step(2);
    EXPECT_FLOAT_EQ(view.overlay.group->alpha, 1);

    // Without a camera, or a manager, the controls do nothing.
    CameraManager::Instance()->node().Destroy();
    // Leaving the page and returning makes it look for a camera again, this time with no manager.
    Play("wait 0.1\ntap @Pages\ntap Scene\ntap @Pages\ntap In-Game");
    view.camFOVInputField->SetText("40");
    view.camZoomScaleInputField->SetText("2");
}

TEST_F(Devtools, TheInGamePageLooksTheLiveCameraUpWhenItIsShown) {
    LaunchAsTester();
    CameraManager& cameras = *CameraManager::Instance();
    // The camera gets 47 before it goes live, so the number on the page proves which camera was
    // read; the tilt typed next must reach the same one.
    cameras.vcams.at(CameraIndex::Run)->fieldOfView = 47;
    cameras.ActivateVirtualCamera(CameraIndex::Run);
    Play("tap @Pages\ntap In-Game\nexpect 47");
    Canvas()->View().camTiltInputField->SetText("3");
    EXPECT_FLOAT_EQ(cameras.vcams.at(CameraIndex::Run)->tilt, 3);
}

TEST_F(Devtools, TheRecordingCursorTiltsWhileHeldAndSpringsBack) {
    LaunchAsTester();
    Play("tap @Close\ntap Console\ntap Tools\ntap @RecordingCursor");
    Node& cursor = Scene::PersistentRoot().GetInChildren<CreativeCursor>()->node();
    const Vec2 point = Screen::Size() * 0.5f;
    Input::Press(0, point);
    game.Step(30);
    EXPECT_NEAR(cursor.LocalEuler().z, 35, 1);
    EXPECT_NEAR(cursor.Scale().x, 0.7f, 0.01f);
    // Its tweens start afresh each frame, so it closes most of the way within their 0.13 s and the rest soon after.
    Input::Release(0, point);
    game.Wait(0.13);
    // Less than a fifth of the 35 degrees may be left here.
    EXPECT_LT(cursor.LocalEuler().z, 7);
    game.Wait(0.4);
    EXPECT_NEAR(cursor.LocalEuler().z, 0, 0.5f);
    EXPECT_NEAR(cursor.Scale().x, 1, 0.01f);
}

TEST_F(Devtools, TheOptionsActOnTheSceneAndDoNothingWithoutIt) {
    LaunchAsTester();
    DebugOptions& options = DebugOptions::Current();
    options.CurrencyType = CurrencyType::Gems;
    options.AddSelectedCurrency();
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::Gems), 1000);
    EXPECT_THAT(LogText(), HasSubstr("Adding 1000 Gold."));

    // With no scene controller, both calls return without storing the level.
    SceneController::Instance()->node().Destroy();
    Play("wait 0.1");
    options.SetLevelAndEra();
    options.SetPrestigeLevel();
    EXPECT_FALSE(Prefs::HasKey("PreviousWorldCompleteLevel"));

    Play("kill\nlaunch");
    // Eras are given from 1 and stored from 0, so 3 becomes chapter index 2.
    // PreviousWorldCompleteLevel keeps the 12 as given and LevelNo becomes 13.
    DebugOptions::Current() = {.LevelNo = 12, .EraNo = 3, .SetChapterFromStart = false};
    DebugOptions::Current().SetLevelAndEra();
    Play(
        "until-scene\nexpect-key PreviousWorldCompleteLevel 12\nexpect-key CurrentChapterIndex 2\n"
        "expect-key IsChapterNew 0\nexpect-key LevelNo 13");

    // The level never goes below 0, and nothing overflows.
    DebugOptions::Current() = {.LevelNo = -5, .EraNo = std::numeric_limits<int>::min()};
    DebugOptions::Current().SetLevelAndEra();
    Play("until-scene\nexpect-key LevelNo 0");
    // One less than the smallest int would overflow, so the index stays at that int.
    EXPECT_EQ(Prefs::GetInt("CurrentChapterIndex"), std::numeric_limits<int>::min());
}

TEST_F(Devtools, TheRaceSaveIsEditedThroughTheRaceStorage) {
    LaunchAsTester();
    RaceSaveManager inspector;
    // Broken text is refused by both calls and left as typed, so it can be corrected by hand.
    inspector.view.rawBundleJson = "{broken";
    EXPECT_FALSE(inspector.TryImportRawJson());
    EXPECT_FALSE(inspector.TryFormatRawJson(true));
    EXPECT_EQ(inspector.view.rawBundleJson, "{broken");

    // The key decides where a value goes: RaceCurrentChapterIndex lands in the state of scope 7.2,
    // a token made of the id and the cycle, and RaceFlag among the race's globals.
    inspector.view = {
        .activeStableId = "7",
        .activeCycleIndex = 2,
        .globalEntries = {{.key = "RaceCurrentChapterIndex", .intValue = 4}, {.key = "RaceFlag", .intValue = 1}}};
    inspector.ApplyToPrefs();
    EXPECT_TRUE(inspector.view.bundleExists);
    EXPECT_EQ(GameplaySaveScopeStorage::TryGetCapturedRaceScope(), (RaceScope{7, 2}));
    EXPECT_EQ(GameplaySaveScopeStorage::GetRaceGlobalInt("RaceFlag"), 1);
    RaceScopeStoragePayload stored;
    ASSERT_TRUE(devtools::ParsePayload(Prefs::GetString(GameplaySaveScopeStorage::RaceStateBundleKey), stored));
    ASSERT_EQ(stored.scopedStates.size(), 1u);
    EXPECT_EQ(stored.scopedStates[0].scopeToken, "7.2");
    ASSERT_EQ(stored.scopedStates[0].ints.size(), 1u);
    EXPECT_EQ(stored.scopedStates[0].ints[0].key, "RaceCurrentChapterIndex");
    EXPECT_EQ(stored.scopedStates[0].ints[0].value, 4);

    // Blank text counts as a valid import of nothing and deletes the bundle.
    inspector.view.rawBundleJson = "   ";
    EXPECT_TRUE(inspector.TryImportRawJson());
    EXPECT_FALSE(Prefs::HasKey(GameplaySaveScopeStorage::RaceStateBundleKey));

    // This key lies outside the bundle and must go too.
    Prefs::SetInt("RaceCoinCount", 5);
    inspector.ClearAllRacePrefs();
    EXPECT_FALSE(Prefs::HasKey("RaceCoinCount"));
    EXPECT_FALSE(inspector.view.bundleExists);
}

TEST_F(Devtools, TheRawViewKeepsTheBundlesLinesAndFormatsIt) {
    LaunchAsTester();
    Play("tap @Close\ntap Console\ntap Race save\nwait 0.3\ntap Raw JSON\nwait 0.2");
    // Looks the text up anew at each call and gives an empty string when the raw view is not
    // there.
    const auto shown = [] {
        const auto text = Scene::PersistentRoot().FindDescendant("RawBundleText");
        return text ? text->Get<Text>()->GetText() : std::string();
    };
    EXPECT_THAT(shown(), HasSubstr("{\n  \"activeStableId\""));
    Play("tap Compact\nwait 0.2");
    EXPECT_THAT(shown(), HasSubstr("{\"activeStableId\""));
    Play("tap Format\nwait 0.2");
    EXPECT_THAT(shown(), HasSubstr("{\n  \"activeStableId\""));
}

TEST_F(Devtools, TheRoundTripKeepsWhatTheCloudCopyCarriesAndDropsTheRest) {
    game.Set("MoneyCount", 250);
    LaunchAsTester();
    Prefs::SetInt("NotInTheCloudCopy", 1);
    const int level = Prefs::GetInt("LevelNo");
    // The trip replaces the prefs by what the copy holds, so a key the copy does not carry is gone
    // afterwards; the level is noted beforehand to compare.
    TormalisStorageTest::TestRoundTrip();
    EXPECT_THAT(LogText(), HasSubstr("ROUND-TRIP TEST PASSED"));
    EXPECT_EQ(Prefs::GetInt("LevelNo"), level);
    EXPECT_FALSE(Prefs::HasKey("NotInTheCloudCopy"));

    TormalisStorageTest::TestSerialize();
    EXPECT_THAT(LogText(), HasSubstr("=== TORMALIS STORAGE SERIALIZE TEST ==="));
}

TEST_F(Devtools, TheWalkthroughUsesTheRaceTournamentAndLogsWhatComesBack) {
    LaunchAsTester();
    TournementDisplay& display = *TournementDisplay::Instance();
    // 99 is not the race tournament; the display resolves to 1 instead.
    display.tournamentId = 99;
    EXPECT_EQ(display.ResolvedTournamentId(), 1);
    for (const auto& command : TournementDisplay::Commands()) {
        (display.*command.run)();
        // Answers may take some frames, so each command gets 0.3 s before the next.
        Play("wait 0.3");
    }
    const std::string log = LogText();
    EXPECT_THAT(log, HasSubstr("[TournementDisplay] TournamentManager is ready to use."));
    EXPECT_THAT(log, HasSubstr("[TournementDisplay] Connection status: online"));
    EXPECT_THAT(log, HasSubstr("[TournementDisplay] Server time: "));
    EXPECT_THAT(log, HasSubstr("Tournament found with ID 1"));
    EXPECT_THAT(log, HasSubstr("HasJoined: False"));
    EXPECT_THAT(log, HasSubstr("HasJoined: True"));
}

TEST_F(Devtools, TheCategoryLoggerWritesEveryCategorisedLineAndKeepsItsSettings) {
    // The part after the bar lists each category with its flag, so UI starts switched off.
    game.Set(DebugManager::PrefKeySettings, std::string("1,0|Net:1;UI:0;"));
    LaunchAsTester();
    EXPECT_TRUE(DebugManager::IsCategoryEnabled("Net"));
    EXPECT_FALSE(DebugManager::IsCategoryEnabled("UI"));
    // Registering a known category keeps its saved flag.
    DebugManager::RegisterCategory("UI");
    EXPECT_FALSE(DebugManager::IsCategoryEnabled("UI"));
    DebugManager::Log("Race", "start");
    DebugManager::Log("quiet");
    EXPECT_THAT(LogText(), HasSubstr("[Race] start"));
    EXPECT_THAT(LogText(), testing::Not(HasSubstr("quiet")));
    DebugManager::SetCategoryEnabled("Race", false);
    DebugManager::SaveSettings();
    // Race was not in the loaded settings; using its name is enough to add it, behind the others.
    EXPECT_EQ(Prefs::GetString(DebugManager::PrefKeySettings), "1,1|Net:1;UI:0;Race:0;");
}

}  // namespace
}  // namespace qs
