/*
 * Works out which growth events run now or come next, and remembers which occurrences the player
 * has entered. RefreshAt rebuilds the window list from the configs, and the window getters answer
 * from that list as of the last refresh. The queries that take a config compute from its schedule
 * and the current server time instead. Init must come before both, as it sets the configs, the
 * anchor date and the seen registry.
 */
#include "game/events/growth/growth_event_manager.h"

#include <algorithm>

#include "engine/storage/prefs.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/saved_keys.h"

namespace qs {

int GrowthEventManager::Capacity() const { return std::min(static_cast<int>(configs.size()), MaxConfigCountHardCap); }

// Falls back to the authored list while there is no manager or its own list is still empty.
std::span<const GrowthEventConfig> GrowthEventManager::Events() {
    const Ref<GrowthEventManager> manager = Instance();
    return manager && !manager->configs.empty() ? manager->configs : AllGrowthEvents();
}

void GrowthEventManager::Init() {
    if (_isInitialized) return;
    // Filled before Capacity is used below; an empty list would give both containers a capacity of
    // 0. A list set beforehand is kept.
    if (configs.empty()) configs = AllGrowthEvents();
    _anchorLocal = DateTime(anchorYear, anchorMonth, anchorDay);
    _windows.Reserve(Capacity());
    _seen = GrowthSeenRegistry(Capacity());
    _seen.Parse(Prefs::GetString(SeenKey));
    _isInitialized = true;
}

void GrowthEventManager::RefreshNow() { RefreshAt(TimeManager::GetCurrentServerDateTime()); }

void GrowthEventManager::RefreshAt(DateTime now) {
    Init();
    // The list may have grown since the first refresh: the room follows it.
    _windows.Reserve(Capacity());
    _windows.Clear();
    for (int i = 0; i < static_cast<int>(configs.size()); ++i) {
        // The row is passed as the Events function and an index, so i has to mean the same
        // position in Events as in configs. An event with neither a current nor a next occurrence
        // adds no window.
        const std::optional<GrowthOccurrence> occurrence = CurrentOrNextWindow({&Events, i}, _anchorLocal, now);
        if (occurrence) _windows.Add(occurrence->window, occurrence->active);
    }
}

GrowthEventWindow GrowthEventManager::GetActiveWindow(int index) const { return _windows.Active(index); }

int GrowthEventManager::CopyActiveWindowsNonAlloc(std::span<GrowthEventWindow> destination) const {
    return _windows.CopyActive(destination);
}

bool GrowthEventManager::TryGetNearestUpcomingWindow(GrowthEventWindow& window) const {
    return _windows.TryGetNearestUpcoming(window);
}

std::int64_t GrowthEventManager::GetSecondsUntilNearestUpcomingStart(DateTime now) const {
    return _windows.SecondsUntilNearestUpcomingStart(now);
}

std::int64_t GrowthEventManager::GetSecondsUntilWindowEnd(const GrowthEventWindow& window, DateTime now) {
    return GetSecondsUntil(window.EndLocal, now);
}

// Empty when nothing is active, which GrowthContentText::Upsert takes as keeping all entries but
// Prune as keeping none.
std::vector<std::uint64_t> GrowthEventManager::ActiveKeys() const {
    std::vector<std::uint64_t> keys;
    for (int i = 0; i < _windows.ActiveCount(); ++i) keys.push_back(_windows.Active(i).InstanceKey());
    return keys;
}

// Needs no refresh, but relies on the anchor date that Init sets.
bool GrowthEventManager::IsEventActiveNow(const GrowthEventConfig* config) const {
    return IsEventActiveOn(config, _anchorLocal, TimeManager::GetCurrentServerDateTime());
}

// The pointers lead into configs and hold only as long as its elements stay in place.
void GrowthEventManager::GetActiveConfigs(std::vector<const GrowthEventConfig*>& list) const {
    list.clear();
    for (const GrowthEventConfig& config : configs) {
        if (IsEventActiveNow(&config)) list.push_back(&config);
    }
}

int GrowthEventManager::GetRemainingSecondsToEventEnd(const GrowthEventConfig* config) const {
    return RemainingSecondsToEventEnd(config, _anchorLocal, TimeManager::GetCurrentServerDateTime());
}

DateTime GrowthEventManager::GetEventEndDateTime(const GrowthEventConfig* config) const {
    return EventEndDateTime(config, _anchorLocal, TimeManager::GetCurrentServerDateTime());
}

bool GrowthEventManager::IsFirstEntryInInstance(const GrowthEventWindow& window) {
    Init();
    // An invalid window counts as a first entry, and the test comes first so that its config is
    // not dereferenced.
    return !window.IsValid() || !_seen.Holds(window.Config->StableId(), window.CycleIndex);
}

void GrowthEventManager::MarkEntered(const GrowthEventWindow& window) {
    // Loads the stored registry first; otherwise the write below would replace it with one holding
    // only this entry.
    Init();
    if (!window.IsValid()) return;
    _seen.Record(window.Config->StableId(), window.CycleIndex);
    Prefs::SetString(SeenKey, _seen.Format());
    Prefs::Flush();
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"GrowthEventSeenV2", GrowthEventManager::SeenKey, "", CloudWritePolicy::ExistingOnly}),
};

}  // namespace

}  // namespace qs
