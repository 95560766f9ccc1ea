#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "game/core/mono_singleton.h"
#include "game/race/energy/race_energy_rules.h"

namespace qs {

class CanvasGroup;
class RaceEnergyShopButton;
class RaceEnergyTimerDisplay;

/// What the race energy tells for the whole launch. Listeners end with their owners.
struct RaceEnergyEvents {
    static RaceEnergyEvents& Get();

    /// Current, maximum: every broadcast of the state.
    Event<int, int> OnRaceEnergyChanged;
    /// Seconds to the next step, whenever they change.
    Event<std::int64_t> OnRegenTimerTick;
    /// The record began a new cycle.
    Event<> OnRaceEventReset;
    Event<int> OnRaceEnergyConsumed;
    Event<int> OnRaceEnergyAdded;
};

/// The energy that race runs cost. Its balance is the `RaceEnergy` currency of the race's cycle; its record, read
/// once a launch, outlives cycles: the cycle it belongs to, the next step of its regeneration and the last full tank.
/// Each scene has its own manager with the energy's display, which starts the scene's share of the work.
class RaceEnergyManager : public MonoSingleton<RaceEnergyManager> {
public:
    static constexpr const char* StateKey = "Velmora.Race.Energy.StateV1";
    static constexpr const char* CountKey = "RaceEnergyCount";
    static constexpr int EventCycleCheckIntervalSeconds = 30;
    static constexpr float FadeDuration = 0.25f;

    Ref<CanvasGroup> canvasGroup;
    Ref<RaceEnergyTimerDisplay> timerDisplay;
    Ref<RaceEnergyShopButton> shopButton;

    /// Reads the record once a launch, pays what regenerated while the game was closed.
    void Init();
    /// In a race, follows this scene's seconds and shows the display; else hides it.
    void SetEnabled(bool enabled);
    bool IsInitialized() const;
    bool IsEnabled() const { return _isEnabled; }
    /// Null without a linked race.
    const RaceEnergyConfig* CurrentConfig() const;
    /// For tests; nothing in the game asks for the window from here.
    RaceEventWindow CurrentWindow() const;

    int GetCurrentEnergy();
    int GetMaxEnergy() const;
    int GetEnergyCostPerRace() const;
    bool CanAffordRace();
    /// Pays a run, unless it is free between cycles. False when the energy is short.
    bool TryConsumeForRace(const std::string& source);
    /// What was added; with `allowOverflow` the tank may go beyond its maximum.
    int AddEnergy(int amount, const std::string& source, bool allowOverflow);
    /// Nothing in the game asks yet; tests do.
    bool IsRaceEnergyEventActive();
    /// 0 when full; a whole interval when no step is due.
    std::int64_t GetRegenRemainingSeconds() const;
    /// Resets the record when the race has moved to another cycle.
    void CheckEventCycleReset();

private:
    RaceEventWindow ResolveCurrentWindow() const;
    bool IsRunFree() const;
    /// A new cycle's save has no balance until it is given the record's.
    void EnsureScopeHoldsCount();
    void ResetForNewEvent();
    void EnsureNextRegenTime(DateTime now, bool restart);
    void ApplyOfflineRegeneration();
    /// Pays the steps that are due; a limit of 0 or less is none.
    void Regenerate(int stepLimit, const std::string& source);
    void Grant(int amount, const std::string& source);
    void LoadState();
    void SaveState();
    void Broadcast(bool forceTimerRefresh);
    void BroadcastTimer();
    void HandleTick();
    void FadeCanvas(bool visible);

    bool _isEnabled = false;
    bool _isSubscribedToTick = false;
};

}  // namespace qs
