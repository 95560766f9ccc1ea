/*
 * Plays the game from start-up through levels, raids and races, and checks what carries over from
 * one scene to the next. Small tests cover the level index and the mode read at start-up; the rest
 * drive a launched game with scripted steps, then inspect its managers, saved keys and reports.
 * Level counters live in two scopes, the normal profile and the race's captured cycle. A scene
 * change takes time, so a test must wait for the next scene before it reads the result.
 */
#include "engine/async/wait.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/core_test.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/flow/level_index.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/game_mode.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/persistence/data_handler.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/event/race_event_manager.h"
#include "game/race/intro/feature_info_panel_manager.h"
#include "game/race/shops/race_shop_panel_manager.h"
#include "game/run/finish/ui_level_finish_panel.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/currency/currency_count_label.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/screens/game_mode_manager.h"
#include "game/ui/screens/ui_manager.h"
#include "game/wiring/start_up.h"
#include "services/crash/crash_reporter.h"
#include "services/local_backend/local_backend.h"
#include "services/publisher/cloud_storage.h"
#include "services/review/review_prompt.h"
#include "support/game_test.h"

namespace qs {
namespace {

using Storage = GameplaySaveScopeStorage;
using testing::ElementsAre;
using testing::IsEmpty;

// Past the end, the index is count - offset + (levelNo - count) % offset: level 55 of 50 with
// offset 5 gives 45 + 5 % 5 = 45, and 54 gives 49. An offset above the count acts as the count, so
// 6 of 5 with 9 gives 1. An offset of 0 gives no index past the end, except in GiantHunt, which
// loops over the whole list: 23 % 10 = 3.
TEST(LevelIndex, LoopsOverTheLastTemplates) {
    const struct {
        GameMode mode;
        int levelNo, count, offset;
        std::optional<int> index;
    } cases[] = {
        {GameMode::Normal, 49, 50, 1, 49}, {GameMode::Normal, 120, 50, 1, 49}, {GameMode::Race, 50, 50, 5, 45},
        {GameMode::Normal, 54, 50, 5, 49}, {GameMode::Normal, 55, 50, 5, 45},  {GameMode::GiantHunt, 23, 10, 0, 3},
        {GameMode::Normal, 4, 5, 0, 4},    {GameMode::Normal, 5, 5, 0, {}},    {GameMode::Normal, 6, 5, 9, 1},
        {GameMode::Tower, 3, 0, 1, {}},    {GameMode::Normal, -1, 5, 1, {}},
    };
    // Taken by reference, so that the distance from the array's start is the number of the failed
    // case.
    for (const auto& c : cases) {
        EXPECT_EQ(GetNormalizedLevelNo(c.mode, c.levelNo, c.count, c.offset), c.index) << "case " << &c - cases;
    }
}

using StartUp = EngineTest;

TEST_F(StartUp, AMissingManagerIsReportedAndTheLevelEndMarkIsStillTaken) {
    Prefs::SetString("LEVEL_END_REACHED", "True");
    // No managers are in the scene, so the start-up fails. The mark must go even then, or the next
    // start would find it again.
    const auto& game = NewNode().Add<GameManager>(InitializeManagers);

    EXPECT_TRUE(ClaimError("GameModeManager"));
    EXPECT_THAT(Slot<CrashReporter>().LastReport(), testing::HasSubstr("Game Initialization FAILED."));
    EXPECT_FALSE(game.isGameInitialized);
    EXPECT_FALSE(Prefs::HasKey("LEVEL_END_REACHED"));
}

TEST_F(StartUp, OnlyARaceOutlastsOneScene) {
    const struct {
        int stored;
        GameMode mode;
        int left;
    } cases[] = {{3, GameMode::Tower, 0}, {5, GameMode::Race, 5}, {9, GameMode::Normal, 0}, {-1, GameMode::Normal, 0}};
    // Tower is taken and its key reset to 0, so it holds for this scene only; Race keeps its 5. An
    // index that is no mode, such as 9 or -1, falls back to Normal.
    for (const auto& c : cases) {
        Prefs::SetInt("GameModeIndex", c.stored);
        EXPECT_EQ(NewNode().Add<GameManager>([](GameManager&) {}).gameMode, c.mode);
        EXPECT_EQ(Prefs::GetInt("GameModeIndex"), c.left);
    }
}

class Flow : public GameTest {
protected:
    Flow() { Play("set IsChapterNew int 0"); }

    static GameManager& Game() { return *GameManager::Instance(); }
    // Reads the race scope whatever the current mode, so it can be asked after the game has left
    // the race.
    static int RaceLevel() { return Storage::GetInt("LevelNo", 0, GameplaySaveScope::RaceEvent); }
    /// From the driver's clock to between the ninth cycle and the tenth.
    static constexpr int RaceOverSeconds = 5 * 24 * 3600;

    template <class T>
    static T& Add() {
        return Scene::Root().AddChild("Placeholder").Add<T>();
    }

    /// From level 7 of the normal profile, in the race's ninth cycle, which runs at the driver's clock.
    void EnterRace() {
        Play("set LevelNo int 7\nlaunch");
        Game().EnterRace();
        // The tournament is joined first and the scene changes afterwards, so the race is not
        // there until this wait ends.
        game.WaitForNextScene();
    }

    void GoToNextLevel() {
        SceneController::Instance()->NextScene();
        game.WaitForNextScene();
    }
};

TEST_F(Flow, TheBootWaitsForPendingCollectibles) {
    game.Launch([] {
        auto& cloud = Slot<CloudStorage>();
        cloud.pendingCollectibles = true;
        // The task hangs on the persistent root, which outlasts a scene change, so it would also
        // catch a boot that ended too early.
        StartTask(Scene::PersistentRoot(), [&cloud]() -> Task {
            co_await Seconds(2);
            EXPECT_EQ(Scene::Name(), SceneName::Boot);
            cloud.pendingCollectibles = false;
        });
    });
    EXPECT_GT(game.PlayedSeconds(), 2);
    EXPECT_TRUE(Game().isGameInitialized);
}

TEST_F(Flow, ALevelIsReportedAndItsEndPaysTheDiamondCardOnceInTheNextScene) {
    Play(R"(set LevelNo int 2
            set Card_Diamond_Basic_Data string {"IsActive":true,"PurchaseDate":"2026-03-10 00:00:00"}
            set Data_SelectedHeroData string {"SelectedHeroID":-1,"SecondSelectedHeroID":-1}
            launch
            tap Tap to start)");
    Game().SuccessLevel(0);
    EXPECT_THAT(Reported("level_started"), ElementsAre("None None"));
    EXPECT_EQ(Slot<AnalyticsLog>().Recent("level_completed").at(0).level, 3);

    // Read after the success and before the scene change: the card's diamonds are still owed here
    // and are paid by the next scene. The retry then loads that level again and must add neither
    // diamonds nor an upload.
    const int diamonds = Prefs::GetInt("DiamondsCount") + Config().basicDiamondCardData.diamondBonusPerLevel;
    const int uploads = Slot<CloudStorage>().saveRequests;
    GoToNextLevel();
    SceneController::Instance()->RetryScene();
    game.WaitForNextScene();

    EXPECT_EQ(SceneController::Instance()->levelNo, 3);
    EXPECT_EQ(Slot<CloudStorage>().saveRequests, uploads + 1);
    EXPECT_EQ(Prefs::GetInt("DiamondsCount"), diamonds);
    EXPECT_EQ(CurrentGameState(), GameState::StandBy);
}

TEST_F(Flow, AnUnknownHeroHasNoNameAndACurrencyWithoutAnItemNoIcon) {
    Play("launch");
    const HeroData& hero = Config().heroDatas[1];
    auto& selected = *DataHandler::GetData<SelectedHeroDataSO>();
    selected.SelectedHeroID = hero.ID;
    selected.SecondSelectedHeroID = 999;
    TheEvents<LevelEvents>().OnLevelSuccess.Invoke(0);
    EXPECT_THAT(Reported("level_completed"), ElementsAre(hero.Name + " None"));

    Config().inventoryItems.Rows().back().currencyType = CurrencyType::Money;  // was the race coin's
    UICollectable& bar = *UICollectable::Instance();
    bar.SetCurrencyLabels({CurrencyType::RaceCoin}, LayoutAxisType::Vertical);
    EXPECT_EQ(bar.GetLabel(CurrencyType::RaceCoin)->currencyImage->sprite, Sprite());
}

TEST_F(Flow, ARaidShowsItsOverlayStartsOnceAndCostsNoEnergy) {
    const struct {
        int mode;
        const char* title;
        const char* ending;
    } raids[] = {{1, "Giant Hunt", "Hunt Completed!"},
                 {3, "Tower", "Floor Completed!"},
                 {4, "Time Travel", "Time Travel Completed!"}};
    for (const auto& raid : raids) {
        Play(fmt::format("set LevelNo int 3\nset GameModeIndex int {}\nlaunch\nexpect {}", raid.mode, raid.title));
        EXPECT_EQ(UILevelFinishPanel::Instance()->levelFinishPanelSettings.levelCompletedText, raid.ending);
        int starts = 0;
        TheEvents<LevelEvents>().OnLevelStarted.Add(Game(), [&] { ++starts; });
        // The second tap comes when the run has already begun and must not start it again. A
        // missing ENERGY key shows that nothing was taken.
        Play("tap 0.5 0.5\ntap 0.5 0.5\nwait 0.3\nexpect-no-key ENERGY");

        EXPECT_EQ(starts, 1);
        EXPECT_EQ(GameModeManager::Instance()->raidUIContent->alpha, CurrentGameMode() == GameMode::Tower ? 1 : 0);
        EXPECT_THAT(Reported("level_started"), IsEmpty());
        // The saved mode of a raid lasts one scene, so the next raid needs a fresh launch with its
        // index saved anew.
        game.Kill();
    }
}

TEST_F(Flow, ARaceKeepsItsOwnLevelCounter) {
    EnterRace();
    EXPECT_EQ(SceneController::Instance()->levelNo, 1);
    EXPECT_EQ(UICollectable::Instance()->GetDisplayedCurrencyLabels().at(0), CurrencyType::RaceCoin);
    GoToNextLevel();
    EXPECT_EQ(SceneController::Instance()->levelNo, 2);

    Game().ExitRace();
    game.WaitForNextScene();
    EXPECT_EQ(SceneController::Instance()->levelNo, 7);
}

TEST_F(Flow, TheLastLevelOfAnEndedRaceCountsInItsOwnCycle) {
    EnterRace();
    // The cycle ends during the level. Its finish still moves the race counter from 1 to 2, and
    // the next scene is a normal one, still on level 7.
    Play("clock " + std::to_string(RaceOverSeconds));
    GoToNextLevel();
    EXPECT_EQ(CurrentGameMode(), GameMode::Normal);
    EXPECT_EQ(Prefs::GetInt("LevelNo"), 7);
    EXPECT_EQ(RaceLevel(), 2);
}

TEST_F(Flow, ALevelOfAReplacedCycleCountsNowhere) {
    EnterRace();
    // Puts another cycle in the place of the one in which the level began, so its end matches
    // neither counter.
    Storage::CaptureRaceEventScope(1, 10);
    GoToNextLevel();
    EXPECT_EQ(Prefs::GetInt("LevelNo"), 7);
    // The next scene takes the running cycle back, afresh, on its first level.
    EXPECT_EQ(RaceLevel(), 1);
}

TEST_F(Flow, ARaceNeedsItsTournamentAndItsEnergy) {
    EnterRace();
    GoToNextLevel();  // past the popup that introduces energy
    CurrencyManager::Instance()->SetRaceEventCurrencyCount(CurrencyType::RaceEnergy, 0);
    // With no energy the tap opens the shop instead of starting the level, and the game stays on
    // standby.
    Play("tap 0.5 0.5");
    EXPECT_TRUE(RaceShopPanelManager::Instance()->IsPanelOpen());
    EXPECT_EQ(CurrentGameState(), GameState::StandBy);

    Game().ExitRace();
    game.WaitForNextScene();
    EXPECT_EQ(CurrentGameMode(), GameMode::Normal);
}

TEST_F(Flow, ARaceIsEnteredOnlyOnceItsTournamentHasBeenJoined) {
    Play("set LevelNo int 7\nlaunch");
    Slot<LocalBackend>().Force("/tournament/join", {.status = 500});
    Game().EnterRace();
    // A refused join brings no scene change, so the test lets a fixed time pass instead of waiting
    // for the next scene.
    game.Wait(0.5);
    EXPECT_EQ(CurrentGameMode(), GameMode::Normal);
    EXPECT_FALSE(TournamentBackendManager::Instance()->HasJoinedActiveTournament());

    Game().EnterRace();
    game.WaitForNextScene();
    EXPECT_EQ(CurrentGameMode(), GameMode::Race);
    EXPECT_TRUE(TournamentBackendManager::Instance()->HasJoinedActiveTournament());
}

TEST_F(Flow, ARaceIsIntroducedOnceAndResumedOnlyAfterAPauseWhileItLasts) {
    EnterRace();
    EXPECT_EQ(FeatureInfoPanelManager::Instance()->selectedPanelType, FeatureInfoPanelType::Race);
    GoToNextLevel();
    EXPECT_EQ(FeatureInfoPanelManager::Instance()->selectedPanelType, FeatureInfoPanelType::None);

    // Index 5 is the race, which the next start would resume. Once the cycle is over, a pause
    // saves 0, the normal mode.
    Play("pause\nexpect-key GameModeIndex 5\nresume");
    Play("clock " + std::to_string(RaceOverSeconds) + "\npause\nexpect-key GameModeIndex 0\nresume");
    Play("quit\nexpect-key GameModeIndex 0");
}

TEST_F(Flow, AReviewIsAskedForAtOneLevelUntilItHasBeenShown) {
    Play("set LevelNo int 5");
    // Set in the launch callback, before the game asks. The failed prompt leaves no
    // ReviewRequested key, so the second launch asks again at the same level; once it has been
    // shown, the third does not.
    game.Launch([] { Slot<ReviewPrompt>().failing = true; });
    Play(R"(expect-no-key ReviewRequested
            kill
            launch
            expect Having Fun?
            tap Keep Playing
            kill
            launch
            expect-no Having Fun?)");
}

TEST_F(Flow, TheCurrencyBarRestoresItsSetAndFliesIconsToIt) {
    using enum CurrencyType;
    Play("set MoneyCount int 1500\nlaunch\nexpect 1.50K");
    UICollectable& bar = *UICollectable::Instance();
    const auto placeOf = [&](CurrencyType type) { return bar.GetUIRectTransform(type)->AnchoredPosition(); };

    const CurrencyBarState kept = bar.GetState();
    bar.SetCurrencyLabels({Coal, Ruby, Gems, Drill, Candy}, LayoutAxisType::Horizontal);
    game.Wait(0.6);
    EXPECT_FALSE(bar.GetLabel(Money));
    EXPECT_EQ(placeOf(Candy), Vec2(-250, -73));
    int taps = 0;
    bar.GetLabel(Gems)->SetAction({bar, [&] { ++taps; }});
    Play("tap @GemsLabel");
    EXPECT_EQ(taps, 1);

    bar.Restore(kept);
    const Node& layer = *UIManager::Instance()->constantPanel;
    const int children = layer.ChildCount();
    bar.LaunchAnimatonScreenPos(Gems, {0, 0}, 3);
    bar.Launch(Coal, {0, 0, 20}, 3);
    // Six icons are asked for but three appear: Coal went with the replaced set and has no label
    // to fly to.
    EXPECT_EQ(layer.ChildCount(), children + 3);
    game.Wait(1.5);
    EXPECT_EQ(layer.ChildCount(), children);
    EXPECT_EQ(placeOf(Gems), Vec2(-75, -121));

    Play("tap Tap to start");
    // In a run the bar changes to its own set, and the Money label can no longer be tapped.
    EXPECT_THAT(bar.GetDisplayedCurrencyLabels(), ElementsAre(Money, Diamonds, Coins));
    EXPECT_FALSE(bar.GetLabel(Money)->button->interactable);
}

}  // namespace
}  // namespace qs
