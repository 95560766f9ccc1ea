#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/persistence/race_bundle.h"

namespace qs {

enum class GameplaySaveScope {
    /// The race bundle in race mode, else the plain key.
    ActiveGameplay,
    /// Always the plain key.
    NormalProfile,
    /// Always the race bundle.
    RaceEvent,
};

/// What the game tells of the race, in a slot of the context. Until it does, no race is played and none is on.
struct RaceSources {
    bool (*isRaceGameplayActive)() = [] { return false; };
    std::optional<RaceScope> (*currentRaceScope)() = [] { return std::optional<RaceScope>(); };
};

/// Lets one key name hold one value in the normal profile and another in a race. Those of a race all live in
/// one record, the race bundle, which holds the run state of a single cycle. Nothing but a change of the captured scope
/// flushes.
class GameplaySaveScopeStorage {
    using enum GameplaySaveScope;

public:
    static constexpr std::string_view RaceStateBundleKey = "Velmora.Race.RunState.BundleV1";
    static constexpr std::string_view LegacyRaceStatePrefix = "Velmora.Race.RunState";
    static constexpr std::string_view ActiveRaceStableIdKey = "Velmora.Race.ActiveStableId";
    static constexpr std::string_view ActiveRaceCycleIndexKey = "Velmora.Race.ActiveCycleIndex";

    // With `fallbackToUnscoped`, a race that lacks the value reads the normal profile's.
    static int GetInt(std::string_view key, int defaultValue = 0, GameplaySaveScope scope = ActiveGameplay,
                      bool fallbackToUnscoped = false);
    static float GetFloat(std::string_view key, float defaultValue = 0, GameplaySaveScope scope = ActiveGameplay,
                          bool fallbackToUnscoped = false);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {},
                                 GameplaySaveScope scope = ActiveGameplay, bool fallbackToUnscoped = false);
    static void SetInt(std::string_view key, int value, GameplaySaveScope scope = ActiveGameplay);
    static void SetFloat(std::string_view key, float value, GameplaySaveScope scope = ActiveGameplay);
    static void SetString(std::string_view key, const std::string& value, GameplaySaveScope scope = ActiveGameplay);
    static bool HasKey(std::string_view key, GameplaySaveScope scope = ActiveGameplay);
    static void DeleteKey(std::string_view key, GameplaySaveScope scope = ActiveGameplay);
    /// The plain key under which older saves kept the value.
    /// For tools that read an older save; nothing in the game calls it.
    static std::string GetScopedKey(std::string_view key, GameplaySaveScope scope = ActiveGameplay);

    // Race-global values outlive cycles. One that the bundle lacks is taken over from the plain key of its name. The
    // float ones complete the set; nothing in the game stores a float there yet.
    static int GetRaceGlobalInt(std::string_view key, int defaultValue = 0);
    static float GetRaceGlobalFloat(std::string_view key, float defaultValue = 0);
    static std::string GetRaceGlobalString(std::string_view key, std::string_view defaultValue = {});
    static void SetRaceGlobalInt(std::string_view key, int value);
    static void SetRaceGlobalFloat(std::string_view key, float value);
    static void SetRaceGlobalString(std::string_view key, const std::string& value);
    /// Nothing in the game asks yet; tests do.
    static bool HasRaceGlobalKey(std::string_view key);
    static void DeleteRaceGlobalKey(std::string_view key);

    /// While a game manager stands and plays a race.
    static bool IsRaceGameplayActive();
    /// What tells whether a race is played; the game manager registers it as it is made. Until then none is.
    static void SetRaceGameplaySource(bool (*isRaceGameplayActive)());
    /// What tells the scope of the race that is on now; the race registers it from its scene builder. Until then none
    /// is on.
    static void SetCurrentRaceScope(std::optional<RaceScope> (*currentRaceScope)());

    // Capturing another cycle drops the run state of the one before. False when there is no window to capture.
    static bool CaptureCurrentRaceEventScope();
    /// Of a race's window (`RaceEventWindow`), which gives its scope, or none when it is empty.
    template <class Window>
    static bool CaptureRaceEventScope(const Window& window) {
        const std::optional<RaceScope> scope = window.Scope();
        return scope && CaptureRaceEventScope(scope->stableId, scope->cycleIndex);
    }
    static bool CaptureRaceEventScope(std::uint32_t stableId, int cycleIndex);
    static std::optional<RaceScope> TryGetCapturedRaceScope();
    static bool HasCapturedRaceScope() { return TryGetCapturedRaceScope().has_value(); }
    /// For tools and tests; nothing in the game lets go of a cycle but by capturing the next.
    static void ClearCapturedRaceEventScope();

    static bool HasSerializedRaceState();
    /// Empty when there is nothing to store.
    static std::string GetSerializedRaceState();
    static void ImportSerializedRaceState(std::string_view serializedState);
    /// The bundle is read once a launch; call this after changing its key behind this class's back.
    static void ForgetCache();
};

}  // namespace qs
