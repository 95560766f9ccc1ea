#pragma once

#include "game/core/game_config.h"
#include "game/core/game_events.h"
#include "game/core/game_mode.h"
#include "game/core/mono_singleton.h"

namespace qs {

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
    explicit GameManager(StartUp startUp = nullptr) : startUp_(startUp) {}

    GameConfig gameConfig;
    /// Changes only just before a reload, through `SaveGameMode`.
    GameMode gameMode = GameMode::Normal;
    bool isGameInitialized = false;

    /// Outlives the scene; every start-up resets it.
    static GameState GetGameState();
    static void SetGameState(GameState state);

    bool IsRaceGameMode() const { return gameMode == GameMode::Race; }
    bool UsesNormalMetaSystems() const { return gameMode == GameMode::Normal; }
    bool UsesMainChapterProgression() const { return !IsRaid(gameMode); }
    bool UsesRaceCarryOverMetaSystems() const { return !IsRaid(gameMode); }
    int GetServerTimeSecondsOffset() const { return gameConfig.serverTimeSecondsOffset; }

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

/// The configuration of this scene.
inline GameConfig& Config() { return GameManager::Instance()->gameConfig; }

}  // namespace qs
