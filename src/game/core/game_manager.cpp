/*
 * Runs a game scene from start-up to level end and carries the game mode from one scene to the
 * next. Awake prepares the data, the mode and the configuration, then hands over to startUp_. The
 * level methods save, raise events and move the game state, reaching other features through hooks.
 * A change of mode is stored in Prefs before SceneController reloads, and the next scene's
 * HandleGameMode picks it up there.
 */
#include "game/core/game_manager.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "game/core/config/config_row.h"
#include "game/core/config/remote_overrides.h"
#include "game/core/events/events.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_config.h"
#include "game/persistence/data_handler.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "services/crash/crash_reporter.h"

namespace qs {
namespace {

void StoreGameMode(GameMode mode) { Prefs::SetInt(GameManager::GameModeKey, static_cast<int>(mode)); }

int LevelNo() { return SceneController::Instance()->levelNo; }

}  // namespace

// Null while there is no manager, whereas Config() takes one for granted.
GameConfig* CurrentConfig() {
    const auto game = GameManager::Instance();
    return game ? &game->gameConfig : nullptr;
}

GameConfig& Config() { return GameManager::Instance()->gameConfig; }

bool InRaceMode() {
    const auto game = GameManager::Instance();
    return game && game->IsRaceGameMode();
}

GameMode CurrentGameMode() { return GameManager::Instance()->gameMode; }
GameState CurrentGameState() { return GameManager::GetGameState(); }

template <class Group>
Group& TheEvents() {
    return *GameManager::Instance();
}

template <class Group>
Group* FindEvents() {
    return GameManager::Instance().Get();
}

// The template bodies stand in this source file, so each group needs an explicit instantiation
// here. A group left out fails to link where other files use it.
#define QS_EVENT_GROUP(Group)           \
    template Group& TheEvents<Group>(); \
    template Group* FindEvents<Group>();
QS_EVENT_GROUP(LevelEvents)
QS_EVENT_GROUP(CurrencyEvents)
QS_EVENT_GROUP(ProgressionEvents)
QS_EVENT_GROUP(QuestEvents)
QS_EVENT_GROUP(EquipmentEvents)
QS_EVENT_GROUP(CompanionEvents)
QS_EVENT_GROUP(HeroEvents)
QS_EVENT_GROUP(AppEvents)
#undef QS_EVENT_GROUP

GameManager::GameManager(StartUp startUp, GameHooks hooks)
    : hooks(hooks), config_(std::make_unique<GameConfig>()), gameConfig(*config_), startUp_(startUp) {
    // Looks the manager up at each call instead of capturing this, so the callback holds no
    // pointer to a manager of an earlier scene.
    GameplaySaveScopeStorage::SetRaceGameplaySource([] {
        const auto game = Instance();
        return game && game->IsRaceGameMode();
    });
}

// Defaulted here, where GameConfig is complete, as its unique_ptr needs for deleting it.
GameManager::~GameManager() = default;

int GameManager::GetServerTimeSecondsOffset() const { return gameConfig.serverTimeSecondsOffset; }

GameState GameManager::GetGameState() { return Slot<GameState>(); }
void GameManager::SetGameState(GameState state) { Slot<GameState>() = state; }

// The start-up

void GameManager::Awake() {
    // The state sits in a slot outside this object, so a new manager has to reset it.
    SetGameState(GameState::StandBy);
    // Without a start-up function the authored values are all that is loaded: no save, mode, event
    // or ad hook is touched.
    if (!startUp_) {
        gameConfig.LoadValues();
        return;
    }

    try {
        Initialize();
    } catch (const std::exception& error) {
        // The scene stays up with whatever was initialised before the error.
        Log::CurrentException("Game Initialization FAILED.");
        CrashReporter::Report("Game Initialization FAILED.", error.what());
    }

    // Covers both orders: an ad manager that is already up is hooked at once, a later one when its
    // event fires.
    if (hooks.hasAdManager()) {
        Log::Info("AdManager is already initialized.");
        ListenEventsForAdManager();
    } else {
        Log::Info("AdManager is not initialized yet. Adding listener for initialization.");
        OnAdManagerInitialized.Add(this, &GameManager::ListenEventsForAdManager);
    }
    // Stands outside the try block, so it also runs after a failed start-up.
    HandleOnLevelEndReached();
}

void GameManager::Initialize() {
    const auto start = std::chrono::steady_clock::now();
    DataHandler::InitializeData();
    HandleGameMode();
    // The order counts: LoadValues overwrites the values, so the remote overrides follow it, and
    // startUp_ comes last to see the result. If one of these steps throws, isGameInitialized is
    // not set and OnGameInitialized does not fire.
    gameConfig.LoadValues();
    SetUpRemoteConfig(gameConfig);

    startUp_(*this);

    isGameInitialized = true;
    OnGameInitialized.Invoke();

    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    Log::Info("Game Initialization <b><color=yellow> SUCCESS </color></b>.");
    Log::Info("Total Initialization Time: <b><color=yellow>{}ms</color></b>.", elapsed.count());
}

void GameManager::HandleGameMode() {
    gameMode = GameMode::Normal;
    if (!Prefs::HasKey(GameModeKey)) return;

    const int stored = Prefs::GetInt(GameModeKey);
    // A stored number outside the range is ignored and leaves Normal. The upper bound relies on
    // Race being the last mode of the enum.
    if (stored >= 0 && stored <= static_cast<int>(GameMode::Race)) gameMode = static_cast<GameMode>(stored);

    // The member gameMode keeps the raid for this scene; what goes back to Normal is the stored
    // value.
    if (!IsRaceGameMode()) {
        // This is what makes a raid last exactly one scene.
        StoreGameMode(GameMode::Normal);
    } else if (!GameplaySaveScopeStorage::HasCapturedRaceScope()) {
        // A scope captured earlier is kept, so a reload does not move the race into another cycle.
        GameplaySaveScopeStorage::CaptureCurrentRaceEventScope();
    }
}

void GameManager::ListenEventsForAdManager() { hooks.listenEventsForAdManager(*this); }

void GameManager::HandleOnLevelEndReached() {
    if (!Prefs::HasKey(levelEndReachedKey)) return;
    if (UsesNormalMetaSystems()) hooks.handleOnDiamondLevelEndReached();
    // The key goes whether or not the hook ran, so one finished level is handled once.
    Prefs::DeleteKey(levelEndReachedKey);
}

// The level

void GameManager::StartLevel() {
    // A refused payment returns before anything has changed: no event fires and the state stays as
    // it was.
    if (IsRaceGameMode() && !hooks.tryPayRaceLevel()) return;
    hooks.resetChapterFinishedStates();
    OnLevelStarted.Invoke(LevelNo());
    SetGameState(GameState::Playing);
}

void GameManager::SuccessLevel(float panelOpenDelay, bool isChapterComplete) {
    SaveFinishedLevel();
    OnLevelFinished.Invoke();
    // Listeners get the number of the level just finished, since the counter moves on later, in
    // SceneController.
    OnLevelSuccess.Invoke(LevelNo());
    SetGameState(GameState::Finished);

    // A negative number stands both for a level that ends no chapter and for a chapter that
    // unlocks nothing; either way the finish panel opens.
    const int unlockedChapter = isChapterComplete ? CompleteChapter() : -1;
    if (unlockedChapter >= 0) {
        hooks.playUnlockChapterAnimation(unlockedChapter);
    } else {
        hooks.openLevelFinishPanel(panelOpenDelay);
    }
}

void GameManager::FailLevel(float panelOpenDelay) {
    SaveFinishedLevel();
    OnLevelFinished.Invoke();
    OnLevelFailed.Invoke(LevelNo());
    hooks.openLevelFinishPanel(panelOpenDelay);
    SetGameState(GameState::Finished);
}

void GameManager::SaveFinishedLevel() {
    DataHandler::SaveAllData();
    // A key that is still there already records a level end, so the write and the flush are
    // skipped.
    if (Prefs::HasKey(levelEndReachedKey)) return;
    Prefs::SetString(levelEndReachedKey, "True");
    Prefs::Flush();
}

int GameManager::CompleteChapter() const { return hooks.completeChapter(IsRaceGameMode()); }

// Changing the mode

void GameManager::SaveGameMode(GameMode mode) {
    gameMode = mode;
    // If the capture fails, the starting level is left alone, but the mode is stored all the same.
    if (IsRaceGameMode() && GameplaySaveScopeStorage::CaptureCurrentRaceEventScope())
        EnsureRaceEntrySkipsTutorialLevel();
    StoreGameMode(mode);
    Prefs::Flush();
}

void GameManager::EnsureRaceEntrySkipsTutorialLevel() {
    // A counter above 0 is progress already made in this race and must not be set back.
    if (!IsRaceGameMode() || GameplaySaveScopeStorage::GetInt(LevelNoKey, 0, GameplaySaveScope::RaceEvent) > 0) return;
    GameplaySaveScopeStorage::SetInt(LevelNoKey, RaceStartingLevelNo, GameplaySaveScope::RaceEvent);
    Prefs::Flush();
}

// The mode changes when the hook calls back, so until then the present scene goes on untouched.
void GameManager::EnterRace() { hooks.joinRaceTournament({this, &GameManager::ReloadAsRace}); }

void GameManager::ReloadAsRace() {
    SaveGameMode(GameMode::Race);
    SetGameState(GameState::StandBy);
    SceneController::Instance()->RetryScene();
}

void GameManager::ExitRace() {
    // Either value, true or false, defers the popup here; only an empty result does not.
    if (hooks.refreshRaceEventState().has_value()) hooks.deferRaceEndRewardPopup();
    SaveGameMode(GameMode::Normal);
    SceneController::Instance()->RetryScene();
}

void GameManager::SaveNormalModeIfRaceEventEnded() {
    if (!IsRaceGameMode()) return;
    const std::optional<bool> lasts = hooks.refreshRaceEventState();
    // An empty result changes nothing and true means that the race goes on, so it takes a definite
    // false to leave race mode.
    if (!lasts || *lasts) return;
    hooks.deferRaceEndRewardPopup();
    SaveGameMode(GameMode::Normal);
}

// Leaving the game

void GameManager::OnApplicationPause(bool paused) {
    // A paused app may be ended without a quit call, so the mode for the next launch is written
    // now. The member gameMode is untouched, and a resumed scene carries on in its mode.
    if (paused) PersistDefaultGameModeForNextLaunch(true);
}

void GameManager::OnApplicationQuit() {
    PersistDefaultGameModeForNextLaunch(false);
    DataHandler::SaveAllData();
    // Dropped on quitting, so the next launch does not handle this level end; a pause leaves the
    // key in place.
    Prefs::DeleteKey(levelEndReachedKey);
    // Not left to its manager, which is switched off on the finish panel of a raid.
    hooks.forgetSceneStartAction();
}

void GameManager::PersistDefaultGameModeForNextLaunch(bool preserveActiveRaceMode) {
    // Here an empty result counts as an ended race, so the next launch starts in Normal.
    const bool raceEventLasts = hooks.refreshRaceEventState().value_or(false);
    const bool resumeRace = preserveActiveRaceMode && IsRaceGameMode() && raceEventLasts;
    StoreGameMode(resumeRace ? GameMode::Race : GameMode::Normal);
    Prefs::Flush();
}

namespace {

// What the cloud copy carries of the game's progress.
const SavedKey SavedKeys[] = {
    SavedKey::Carried({"LevelNo", GameManager::LevelNoKey, 0}),
    SavedKey::Carried({"GameModeIndex", GameManager::GameModeKey, 0, CloudWritePolicy::ExistingOnly}),
    SavedKey::Carried({"LevelEndReached", GameManager::levelEndReachedKey, "", CloudWritePolicy::ExistingOnly}),
};

}  // namespace

}  // namespace qs
