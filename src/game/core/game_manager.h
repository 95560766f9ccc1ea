#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "game/core/game_events.h"
#include "game/core/game_mode.h"
#include "game/core/mono_singleton.h"

namespace qs {

class GameConfig;
class GameManager;

/// What the start-up and the level ask of the screens and the features, which the core does not name. The wiring
/// answers (`game/wiring/game_hooks.cpp`); each default answers as though what it asks were absent.
struct GameHooks {
    /// Opens the finish panel of the level after the delay.
    void (*openLevelFinishPanel)(float delay) = [](float) {};
    /// As the game quits: forgets the action that the next scene would start with.
    void (*forgetSceneStartAction)() = [] {};
    /// Whether the ad manager stands, and what hooks it to the level's events.
    bool (*hasAdManager)() = [] { return false; };
    void (*listenEventsForAdManager)(GameManager& game) = [](GameManager&) {};
    /// Asks the ad manager for an interstitial as one level leads to the next.
    void (*tryShowInterstitial)() = [] {};
    /// Builds the road of a level from its template, by name; without it no road is placed.
    Node& (*placeLevel)(const std::string& levelTemplate) = nullptr;
    /// The prestiges made so far, and the level counter at the last one.
    int (*prestigeLevel)() = [] { return 0; };
    int (*lastPrestigeLevel)() = [] { return 0; };
    /// The name of the hero chosen for a slot of the run (0 or 1), or "None".
    std::string (*selectedHeroName)(int slot) = [](int) { return std::string("None"); };
    /// At the end of the start-up in a normal game, when the last scene's level ended: pays the diamond card's bonus.
    void (*handleOnDiamondLevelEndReached)() = [] {};
    /// In a race, before the level starts: whether its energy was paid. When not, the race shop is open.
    bool (*tryPayRaceLevel)() = [] { return true; };
    /// Before the level starts.
    void (*resetChapterFinishedStates)() = [] {};
    /// Moves on to the next era of the mode and gives its index, or -1 when there is none.
    int (*completeChapter)(bool isRace) = [](bool) { return -1; };
    /// Plays the opening of an era in place of the finish panel.
    void (*playUnlockChapterAnimation)(int chapterIndex) = [](int) {};
    /// Marks the current era finished, for the developer tools.
    void (*markChapterFinished)(bool isRace) = [](bool) {};
    /// The era that the player is in, and whether this level finished it, in either mode.
    int (*currentChapterIndex)() = [] { return 0; };
    bool (*isChapterFinished)() = [] { return false; };
    /// Joins the race's tournament unless the player is in it, and then calls `enter`; a failed join never does.
    void (*joinRaceTournament)(Callback<> enter) = [](Callback<> enter) { enter(); };
    /// Refreshes the state of the race's event and tells whether it lasts; none without a leaderboard.
    std::optional<bool> (*refreshRaceEventState)() = [] { return std::optional<bool>(); };
    /// Keeps the popup of a race's end rewards for the next scene.
    void (*deferRaceEndRewardPopup)() = [] {};
};

/// Starts the game scene and carries its one level from the tap to the end. It holds what all features share: the
/// events, the configuration and the game mode.
class GameManager : public MonoSingleton<GameManager>, public GameEvents {
public:
    static constexpr const char* GameModeKey = "GameModeIndex";
    static constexpr const char* levelEndReachedKey = "LEVEL_END_REACHED";
    static constexpr const char* LevelNoKey = "LevelNo";
    /// Level 0 is the tutorial, which a race never plays.
    static constexpr int RaceStartingLevelNo = 1;

    /// Initialises the managers of a scene, in their order.
    using StartUp = void (*)(GameManager&);

    /// Without a start-up it is only the events, the authored configuration and the mode, as a test of rules needs.
    explicit GameManager(StartUp startUp = nullptr, GameHooks hooks = {});
    ~GameManager() override;

    const GameHooks hooks;

private:
    std::unique_ptr<GameConfig> config_;

public:
    /// This scene's configuration, which `Config()` reaches.
    GameConfig& gameConfig;
    /// Changes only just before a reload, through `SaveGameMode`.
    GameMode gameMode = GameMode::Normal;
    bool isGameInitialized = false;

    /// Outlives the scene; every start-up resets it.
    static GameState GetGameState();
    static void SetGameState(GameState state);

    bool IsRaceGameMode() const { return gameMode == GameMode::Race; }
    bool UsesNormalMetaSystems() const { return qs::UsesNormalMetaSystems(gameMode); }
    bool UsesMainChapterProgression() const { return qs::UsesMainChapterProgression(gameMode); }
    bool UsesRaceCarryOverMetaSystems() const { return qs::UsesRaceCarryOverMetaSystems(gameMode); }
    int GetServerTimeSecondsOffset() const;

    /// In a race that the player has no energy for, it opens the race shop instead.
    void StartLevel();
    /// A completed era plays its own ending in place of the finish panel.
    void SuccessLevel(float panelOpenDelay, bool isChapterComplete = false);
    void FailLevel(float panelOpenDelay);

    /// Chooses the mode of the next scene. Scoped saves follow it at once.
    void SaveGameMode(GameMode mode);
    void EnterRace();
    void ExitRace();
    void SaveNormalModeIfRaceEventEnded();
    void EnsureRaceEntrySkipsTutorialLevel();

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Initialize();
    void HandleGameMode();
    void ListenEventsForAdManager();
    void HandleOnLevelEndReached();
    void SaveFinishedLevel();
    /// Moves on to the next era and gives its index, or -1 when there is none.
    int CompleteChapter() const;
    void ReloadAsRace();
    void PersistDefaultGameModeForNextLaunch(bool preserveActiveRaceMode);

    StartUp startUp_;
};

}  // namespace qs
