/*
 * Runs the race energy: how much there is, when the next point comes, and what a race costs. The
 * balance itself lives in CurrencyManager under the race scope, while the regeneration time and
 * the cycle it belongs to sit in a record shared through Launch() and saved as JSON. Init loads
 * the record, checks for a new cycle, then pays what grew offline; later the tick repeats the
 * cycle check at intervals, and spending or adding energy repeats it first. Spending, adding and
 * regenerating end with a broadcast to listeners and a save.
 */
#include "game/race/energy/race_energy_manager.h"

#include <algorithm>

#include "engine/base/assets.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/core/asset_kinds.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "game/race/energy/race_energy_display.h"
#include "game/race/energy/race_energy_rules.h"
#include "game/race/event/race_event_manager.h"
#include "game/social/game/tournament_backend_manager.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::Record<RaceEnergyConfig>(RaceEnergyConfig::Asset)};

namespace {

using Storage = GameplaySaveScopeStorage;

const SavedKey StateKey = SavedKey::Carried(
    {"RaceEnergyStateJson", RaceEnergyManager::StateKey, "", CloudWritePolicy::AlwaysRestore, CloudHome::RaceGlobal});

/// What outlives the scenes: the record is read once a launch.
struct RaceEnergyLaunch {
    std::optional<RaceEnergyState> state;
    RaceEventWindow currentWindow;
    bool isInitialized = false;
    // -1 is no possible remainder, so the next BroadcastTimer is bound to send.
    std::int64_t lastBroadcastRemainingSeconds = -1;
    double lastEventCycleCheckTime = 0;
};

RaceEnergyLaunch& Launch() { return Slot<RaceEnergyLaunch>(); }

DateTime Now() { return TimeManager::GetCurrentServerDateTime(); }

Ref<CurrencyManager> Currencies() { return CurrencyManager::Instance(); }

void SetBalance(int energy) {
    if (const auto currencies = Currencies()) {
        currencies->SetCurrencyCountInternal(CurrencyType::RaceEnergy, std::max(0, energy),
                                             GameplaySaveScope::RaceEvent,
                                             /*updateUi=*/true);
    }
}

}  // namespace

RaceEnergyEvents& RaceEnergyEvents::Get() { return Slot<RaceEnergyEvents>(); }

// Null when the config has no linked race event; the maximum and the cost are then 0 and runs are
// free.
const RaceEnergyConfig* RaceEnergyManager::CurrentConfig() const {
    const auto& config = LoadAsset<RaceEnergyConfig>(RaceEnergyConfig::Asset);
    return config.LinkedRaceEventConfig() ? &config : nullptr;
}

bool RaceEnergyManager::IsInitialized() const { return Launch().isInitialized; }

RaceEventWindow RaceEnergyManager::CurrentWindow() const { return Launch().currentWindow; }

int RaceEnergyManager::GetMaxEnergy() const {
    const RaceEnergyConfig* config = CurrentConfig();
    return config ? config->GetMaxEnergy() : 0;
}

int RaceEnergyManager::GetEnergyCostPerRace() const {
    const RaceEnergyConfig* config = CurrentConfig();
    return config ? config->GetEnergyCostPerRace() : 0;
}

int RaceEnergyManager::GetCurrentEnergy() {
    // Reading may write: a scope without a count is first filled from the record.
    EnsureScopeHoldsCount();
    const auto currencies = Currencies();
    return currencies ? currencies->GetCurrencyCount(CurrencyType::RaceEnergy) : 0;
}

// Without a config it leaves the flag unset, so a later call tries again. The window has to come
// first, since LoadState uses it for a new record, and the cycle check comes before offline growth
// so that a new cycle's tank is not topped up from the old one's timer.
void RaceEnergyManager::Init() {
    RaceEnergyLaunch& launch = Launch();
    if (launch.isInitialized) return;
    const RaceEnergyConfig* config = CurrentConfig();
    if (!config) return;
    launch.currentWindow = ResolveCurrentWindow();
    LoadState();
    CheckEventCycleReset();
    ApplyOfflineRegeneration();
    launch.isInitialized = true;
    launch.lastEventCycleCheckTime = Time::UnscaledNow();
    SaveState();
}

// Does nothing before Init has succeeded. The exchange on the tick flag keeps one subscription at
// most, and the display subscribes before Broadcast so that it hears it.
void RaceEnergyManager::SetEnabled(bool enabled) {
    if (!IsInitialized() || enabled == _isEnabled) return;
    _isEnabled = enabled;
    if (enabled) {
        if (!std::exchange(_isSubscribedToTick, true)) {
            TheEvents<AppEvents>().OnSecondsTick.Add(this, &RaceEnergyManager::HandleTick);
        }
        CheckEventCycleReset();
        if (timerDisplay) timerDisplay->SetEnabled(true);
        if (shopButton) shopButton->SetEnabled(true);
        Broadcast(true);
    } else {
        if (std::exchange(_isSubscribedToTick, false)) {
            TheEvents<AppEvents>().OnSecondsTick.Remove(this, &RaceEnergyManager::HandleTick);
        }
        if (timerDisplay) timerDisplay->SetEnabled(false);
        if (shopButton) shopButton->SetEnabled(false);
    }
    FadeCanvas(enabled);
}

RaceEventWindow RaceEnergyManager::ResolveCurrentWindow() const {
    const RaceEnergyConfig* config = CurrentConfig();
    if (!config) return {};
    const RaceEventConfig* linked = config->LinkedRaceEventConfig();
    RaceEventWindow window;
    bool isActiveNow = false;
    // When the tournament manager exists its answer is final: if it finds no window,
    // RaceEventManager is not asked.
    if (const auto tournament = TournamentBackendManager::Instance()) {
        return tournament->TryGetCurrentOrNextRaceWindow(linked, Now(), window, isActiveNow) ? window
                                                                                             : RaceEventWindow{};
    }
    if (const auto races = RaceEventManager::Instance()) {
        return races->TryGetCurrentOrNextWindow(linked, Now(), window, isActiveNow) ? window : RaceEventWindow{};
    }
    return {};
}

bool RaceEnergyManager::IsRunFree() const {
    const RaceEventWindow& window = Launch().currentWindow;
    // The window may be the next one rather than the current one; it is then valid but does not
    // contain now, and runs cost nothing.
    return !CurrentConfig() || !window.IsValid() || !window.Contains(Now());
}

bool RaceEnergyManager::IsRaceEnergyEventActive() {
    Init();
    CheckEventCycleReset();
    return !IsRunFree();
}

// The count key can be missing from the race scope while the record still knows the energy; the
// record then supplies it, so that the balance does not read as empty.
void RaceEnergyManager::EnsureScopeHoldsCount() {
    const auto& state = Launch().state;
    if (!state || Storage::HasKey(CountKey, GameplaySaveScope::RaceEvent)) return;
    SetBalance(state->currentEnergy);
}

void RaceEnergyManager::CheckEventCycleReset() {
    RaceEnergyLaunch& launch = Launch();
    if (!CurrentConfig() || !launch.state) return;
    launch.currentWindow = ResolveCurrentWindow();
    // With no window known the record stays as it is, so a schedule that is not there yet does not
    // cause a reset.
    if (!launch.currentWindow.IsValid()) return;
    if (RaceEnergyHelper::IsEventCycleChanged(launch.state->lastEventConfigId, launch.state->lastEventCycleIndex,
                                              launch.currentWindow)) {
        ResetForNewEvent();
    } else {
        EnsureScopeHoldsCount();
    }
}

void RaceEnergyManager::ResetForNewEvent() {
    RaceEnergyLaunch& launch = Launch();
    const RaceEnergyConfig& config = *CurrentConfig();
    // Read before the record is replaced, because GetCurrentEnergy may fill an empty scope from
    // the old one.
    const int previous = GetCurrentEnergy();
    const int linkedId = config.LinkedEventStableId(), cycle = launch.currentWindow.CycleIndex;
    const RaceEnergyState before = launch.state.value_or(RaceEnergyState{});
    // The full tank is given once per event and cycle. With a maximum of 10 and 3 left, a cycle
    // not yet granted gives 10, and one already granted keeps 3.
    const bool granted = !before.HasFullGrantFor(linkedId, cycle);
    const int energy = granted ? config.GetMaxEnergy() : std::clamp(previous, 0, config.GetMaxEnergy());

    RaceEnergyState state = RaceEnergyState::CreateDefault(config, linkedId, cycle, energy, Now());
    state.lastFullGrantEventConfigId = granted ? linkedId : before.lastFullGrantEventConfigId;
    state.lastFullGrantCycleIndex = granted ? cycle : before.lastFullGrantCycleIndex;
    launch.state = state;

    // The balance goes first, as EnsureNextRegenTime compares it with the maximum to decide
    // whether a countdown is needed.
    SetBalance(state.currentEnergy);
    EnsureNextRegenTime(Now(), true);
    RaceEnergyEvents::Get().OnRaceEventReset.Invoke();
    Broadcast(true);
    SaveState();
}

// Ticks of 0 mean that no countdown runs, which is so when the tank is full. Otherwise a running
// countdown is kept, unless `restart` asks for a whole interval from now.
void RaceEnergyManager::EnsureNextRegenTime(DateTime now, bool restart) {
    RaceEnergyLaunch& launch = Launch();
    const RaceEnergyConfig* config = CurrentConfig();
    if (!config || !launch.state) return;
    if (GetCurrentEnergy() >= config->GetMaxEnergy()) {
        launch.state->nextRegenTimeTicks = 0;
    } else if (launch.state->nextRegenTimeTicks < 1 || restart) {
        launch.state->nextRegenTimeTicks = now.AddSeconds(config->regenIntervalSeconds).Ticks();
    }
}

bool RaceEnergyManager::CanAffordRace() {
    Init();
    CheckEventCycleReset();
    return IsRunFree() || GetCurrentEnergy() >= GetEnergyCostPerRace();
}

bool RaceEnergyManager::TryConsumeForRace(const std::string& source) {
    Init();
    CheckEventCycleReset();
    if (IsRunFree()) return true;
    const int cost = GetEnergyCostPerRace();
    if (GetCurrentEnergy() < cost) return false;
    Currencies()->SpendCurrency(CurrencyType::RaceEnergy, cost, source);
    EnsureNextRegenTime(Now(), true);
    RaceEnergyEvents::Get().OnRaceEnergyConsumed.Invoke(cost);
    Broadcast(true);
    SaveState();
    return true;
}

int RaceEnergyManager::AddEnergy(int amount, const std::string& source, bool allowOverflow) {
    if (amount <= 0) return 0;
    Init();
    if (!CurrentConfig() || !Launch().state) return 0;
    CheckEventCycleReset();
    const int previous = GetCurrentEnergy();
    const int target = previous + amount;
    // Holding 8 of 10, adding 5 gives 2, or 5 with overflow allowed. Holding 12 without overflow
    // gives -2, which counts as nothing added, so the surplus is not taken away.
    const int added = (allowOverflow ? std::max(0, target) : std::clamp(target, 0, GetMaxEnergy())) - previous;
    if (added <= 0) {
        Broadcast(false);
        return 0;
    }
    Grant(added, source);
    // No restart here, so that added energy does not delay the point already on its way.
    EnsureNextRegenTime(Now(), false);
    Broadcast(false);
    SaveState();
    return added;
}

void RaceEnergyManager::Grant(int amount, const std::string& source) {
    Currencies()->AddCurrency(CurrencyType::RaceEnergy, amount, source);
    RaceEnergyEvents::Get().OnRaceEnergyAdded.Invoke(amount);
}

std::int64_t RaceEnergyManager::GetRegenRemainingSeconds() const {
    const RaceEnergyConfig* config = CurrentConfig();
    const auto& state = Launch().state;
    const auto currencies = Currencies();
    if (!config || !state || !currencies) return 0;
    if (currencies->GetCurrencyCount(CurrencyType::RaceEnergy) >= config->GetMaxEnergy()) return 0;
    if (state->nextRegenTimeTicks < 1) return std::max(0, config->regenIntervalSeconds);
    const std::int64_t ticks = state->nextRegenTimeTicks - Now().Ticks();
    // Rounds up, so 2.1 seconds left show as 3, and 0 appears when the time has come.
    return std::max<std::int64_t>(0, (ticks + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond);
}

void RaceEnergyManager::ApplyOfflineRegeneration() {
    RaceEnergyLaunch& launch = Launch();
    const RaceEnergyConfig* config = CurrentConfig();
    if (!config || !launch.state || GetCurrentEnergy() >= config->GetMaxEnergy()) return;
    const DateTime now = Now();
    EnsureNextRegenTime(now, false);
    RaceEnergyState& state = *launch.state;
    if (!config->regenWhileOffline) {
        // A moment that passed while away pays nothing and moves a whole interval ahead; one still
        // to come is kept.
        if (state.nextRegenTimeTicks < 1 || state.nextRegenTimeTicks <= now.Ticks()) {
            state.nextRegenTimeTicks = now.AddSeconds(config->regenIntervalSeconds).Ticks();
        }
        return;
    }
    Regenerate(config->maxOfflineRegenCount, "race_energy_offline_regen");
}

void RaceEnergyManager::Regenerate(int stepLimit, const std::string& source) {
    RaceEnergyLaunch& launch = Launch();
    const RaceEnergyConfig* config = CurrentConfig();
    if (!config || !launch.state) return;
    RaceEnergyState& state = *launch.state;
    const int current = GetCurrentEnergy();
    const auto gain =
        RaceEnergyHelper::CalculateOfflineRegenAmount(current, config->GetMaxEnergy(), config->regenAmount, stepLimit,
                                                      Now(), state.nextRegenTimeTicks, config->regenIntervalSeconds);
    if (gain.amount <= 0) return;
    const std::int64_t stepTicks = std::int64_t{config->regenIntervalSeconds} * TimeSpan::TicksPerSecond;
    // Moves on from the old due time, not from now, so time already spent towards the next point
    // counts. With a 600-second interval and 2 steps it goes 1200 seconds on; a full tank stops
    // the countdown with 0.
    state.nextRegenTimeTicks =
        current + gain.amount < config->GetMaxEnergy() ? state.nextRegenTimeTicks + gain.steps * stepTicks : 0;
    Grant(gain.amount, source);
    Broadcast(true);
    SaveState();
}

void RaceEnergyManager::LoadState() {
    RaceEnergyLaunch& launch = Launch();
    const RaceEnergyConfig& config = *CurrentConfig();
    const std::string stored = Storage::GetRaceGlobalString(StateKey);
    int legacy = 0;
    // A count found directly in Prefs is taken out once, and is used when no record can be read.
    if (Prefs::HasKey(CountKey)) {
        legacy = Prefs::GetInt(CountKey);
        Prefs::DeleteKey(CountKey);
        Prefs::Flush();
    }
    launch.state = TryParseJson<RaceEnergyState>(stored);
    if (!launch.state) {
        const DateTime now = Now();
        const RaceEventWindow& window = launch.currentWindow;
        const bool running = window.IsValid() && window.Contains(now);
        const int linkedId = config.LinkedEventStableId();
        int energyOverride = legacy > 0 ? legacy : -1;
        if (running && legacy <= 0) energyOverride = config.GetMaxEnergy();
        launch.state = RaceEnergyState::CreateDefault(config, linkedId, window.CycleIndex, energyOverride, now);
        // The new record already starts in this cycle, so the grant is noted here; without it a
        // later reset for the same cycle would fill the tank again.
        if (running) {
            launch.state->lastFullGrantEventConfigId = linkedId;
            launch.state->lastFullGrantCycleIndex = window.CycleIndex;
        }
    }
    RaceEnergyState& state = *launch.state;
    // The scope's own count outranks the record's copy, which is as old as the last SaveState.
    // Both are kept from going below 0.
    state.currentEnergy = Storage::HasKey(CountKey, GameplaySaveScope::RaceEvent)
                              ? std::max(0, Storage::GetInt(CountKey, 0, GameplaySaveScope::RaceEvent))
                              : std::max(0, state.currentEnergy);
    state.rewardedAdsUsedThisEvent = std::max(0, state.rewardedAdsUsedThisEvent);
    // A time outside the valid range is dropped, and EnsureNextRegenTime below starts a new
    // countdown if the tank is not full.
    if (state.nextRegenTimeTicks < 0 || state.nextRegenTimeTicks > DateTime::MaxTicks) state.nextRegenTimeTicks = 0;
    SetBalance(state.currentEnergy);
    EnsureNextRegenTime(Now(), false);
}

void RaceEnergyManager::SaveState() {
    RaceEnergyLaunch& launch = Launch();
    if (!launch.state) return;
    // The record's copy is refreshed at each save, so that EnsureScopeHoldsCount has a recent
    // figure to restore.
    launch.state->currentEnergy = GetCurrentEnergy();
    launch.state->lastSaveTimeTicks = Now().Ticks();
    Storage::SetRaceGlobalString(StateKey, ToJsonText(*launch.state));
    Prefs::Flush();
}

void RaceEnergyManager::Broadcast(bool forceTimerRefresh) {
    RaceEnergyEvents::Get().OnRaceEnergyChanged.Invoke(GetCurrentEnergy(), GetMaxEnergy());
    if (forceTimerRefresh) Launch().lastBroadcastRemainingSeconds = -1;
    BroadcastTimer();
}

void RaceEnergyManager::BroadcastTimer() {
    const std::int64_t remaining = GetRegenRemainingSeconds();
    // Stores the new value and compares the old one, so listeners hear when the number of seconds
    // changes and not on repeats.
    if (std::exchange(Launch().lastBroadcastRemainingSeconds, remaining) == remaining) return;
    RaceEnergyEvents::Get().OnRegenTimerTick.Invoke(remaining);
}

void RaceEnergyManager::HandleTick() {
    RaceEnergyLaunch& launch = Launch();
    if (!_isEnabled || !CurrentConfig() || !launch.state) return;
    if (Time::UnscaledNow() - launch.lastEventCycleCheckTime >= EventCycleCheckIntervalSeconds) {
        launch.lastEventCycleCheckTime = Time::UnscaledNow();
        CheckEventCycleReset();
    }
    Regenerate(0, "race_energy_regen");
    BroadcastTimer();
}

void RaceEnergyManager::FadeCanvas(bool visible) {
    const auto levels = LevelManager::Instance();
    // In the first level of race mode the canvas keeps the state it has, whether asked to show or
    // to hide.
    if (!canvasGroup || (InRaceMode() && levels && levels->levelNo == 1)) return;
    Tween::KillAll(canvasGroup);
    canvasGroup->interactable = visible;
    canvasGroup->blocksRaycasts = visible;
    Tween::Fade(*canvasGroup, visible ? 1.f : 0.f, FadeDuration).SetEase(Ease::Linear);
}

}  // namespace qs
