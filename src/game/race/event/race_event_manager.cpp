/*
 * Works out which configured races run at a given time and remembers which cycles the player has
 * entered. Every path that needs the anchor or the seen cycles goes through `Init` first, which
 * runs once and loads the saved record. A refresh rebuilds the list of active windows from the
 * schedule alone, while single lookups let the tournament backend answer first.
 */
#include "game/race/event/race_event_manager.h"

#include <algorithm>

#include "engine/storage/prefs.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "game/social/game/tournament_backend_manager.h"

namespace qs {
namespace {

const SavedKey SeenKey = SavedKey::Carried(
    {"RaceEventSeenV2", RaceEventManager::SeenKey, "", CloudWritePolicy::ExistingOnly, CloudHome::RaceGlobal});

}  // namespace

int RaceEventManager::Capacity() const {
    // With 300 configs this gives 256: all are still evaluated, but at most 256 active windows are
    // kept.
    return std::clamp(static_cast<int>(configs.size()), 0, MaxConfigCountHardCap);
}

void RaceEventManager::Init() {
    if (_isInitialized) return;
    // Must come before the first use of `Capacity`, which counts the configs. The window list and
    // the seen registry are sized from it once, so configs have to be set before `Init`.
    if (configs.empty()) configs = {&TheRaceEventConfig()};
    _anchorLocal = DateTime(anchorYear, anchorMonth, anchorDay);
    _activeWindows.assign(static_cast<std::size_t>(Capacity()), {});
    _seen = EventSeenRegistry(Capacity());
    _seen.Parse(GameplaySaveScopeStorage::GetRaceGlobalString(SeenKey));
    _isInitialized = true;
}

void RaceEventManager::RefreshNow() { RefreshAt(TimeManager::GetCurrentServerDateTime()); }

void RaceEventManager::RefreshAt(DateTime now) {
    Init();
    // Old windows stay in the vector; the count alone tells which are current, and
    // `GetActiveWindow` checks against it.
    _activeCount = 0;
    for (const RaceEventConfig* config : configs) {
        RaceEventWindow window;
        bool isActiveNow = false;
        if (!TryGetCurrentOrNextWindowFromConfigSchedule(config, now, window, isActiveNow) || !isActiveNow) continue;
        if (_activeCount < Capacity()) _activeWindows[static_cast<std::size_t>(_activeCount++)] = window;
    }
}

RaceEventWindow RaceEventManager::GetActiveWindow(int index) const {
    return index >= 0 && index < _activeCount ? _activeWindows[static_cast<std::size_t>(index)] : RaceEventWindow{};
}

bool RaceEventManager::TryGetCurrentOrNextWindow(const RaceEventConfig* config, DateTime now, RaceEventWindow& window,
                                                 bool& isActiveNow) {
    window = {};
    isActiveNow = false;
    if (!config) return false;
    if (const auto tournament = TournamentBackendManager::Instance();
        tournament && tournament->TryGetCurrentOrNextRaceWindow(config, now, window, isActiveNow)) {
        return true;
    }
    // Starts again from an empty window, so nothing a failed tournament lookup wrote remains. True
    // with `isActiveNow` false means the window is the next race, so callers must test both.
    return TryGetCurrentOrNextWindowFromConfigSchedule(config, now, window, isActiveNow);
}

bool RaceEventManager::TryGetCurrentOrNextWindowFromConfigSchedule(const RaceEventConfig* config, DateTime now,
                                                                   RaceEventWindow& window, bool& isActiveNow) {
    window = {};
    isActiveNow = false;
    if (!config) return false;
    Init();
    window = CurrentOrNextRaceWindow(*config, _anchorLocal, now, isActiveNow);
    return true;
}

bool RaceEventManager::IsFirstEntryInInstance(const RaceEventWindow& window) {
    Init();
    // An invalid window counts as a first entry, while `MarkEntered` ignores it, so callers check
    // validity themselves.
    return !window.IsValid() || !_seen.Holds(window.Config.StableId(), window.CycleIndex);
}

void RaceEventManager::MarkEntered(const RaceEventWindow& window) {
    if (!window.IsValid()) return;
    Init();
    _seen.Record(window.Config.StableId(), window.CycleIndex);
    // The whole registry is written back, not just this cycle.
    GameplaySaveScopeStorage::SetRaceGlobalString(SeenKey, _seen.Format());
    Prefs::Flush();
}

}  // namespace qs
