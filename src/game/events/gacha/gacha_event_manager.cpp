/*
 * Works out from the event table and an anchor week which gacha windows are open at a given moment
 * and which opens next. Init fixes the table and anchor once; RefreshAt rebuilds the found windows
 * from scratch, and the window getters read that result. Questions about a single config compute
 * its window directly and do not depend on the last refresh.
 */
#include "game/events/gacha/gacha_event_manager.h"

#include <algorithm>

#include "engine/base/math.h"
#include "game/core/time/time_manager.h"

namespace qs {

// This bounds how many open windows are kept, not how many configs a refresh examines.
int GachaEventManager::Capacity() const { return std::min(static_cast<int>(configs.size()), MaxConfigCountHardCap); }

std::span<const GachaEventConfig> GachaEventManager::Events() {
    const Ref<GachaEventManager> manager = Instance();
    return manager && !manager->configs.empty() ? manager->configs
                                                : std::span<const GachaEventConfig>(AllGachaEvents());
}

void GachaEventManager::Init() {
    if (_isInitialized) return;
    // A list set before the first Init is kept.
    if (configs.empty()) configs = AllGachaEvents();
    // Computed once, so changes to the anchor fields after Init have no effect.
    _anchorWeekStartLocal =
        GachaSchedule::GetAnchorWeekStartLocal(DateTime(anchorYear, anchorMonth, anchorDay), anchorWeekStartsMonday);
    _windows.Reserve(Capacity());
    _isInitialized = true;
}

void GachaEventManager::RefreshNow() { RefreshAt(TimeManager::GetCurrentServerDateTime()); }

void GachaEventManager::RefreshAt(DateTime now) {
    Init();
    // Init reserves only the first time; this follows a list that was replaced since.
    _windows.Reserve(Capacity());
    _windows.Clear();
    for (int i = 0; i < static_cast<int>(configs.size()); ++i) {
        const auto found = GachaSchedule::TryGetCurrentOrNextWindowStatic({&Events, i}, now, _anchorWeekStartLocal);
        // Configs come in priority order, so when room runs out the later ones are dropped, and of
        // two upcoming windows with the same start the earlier config stays.
        if (found) _windows.Add(found->window, found->active);
    }
}

GachaEventWindow GachaEventManager::GetActiveWindow(int index) const { return _windows.Active(index); }

int GachaEventManager::CopyActiveWindowsNonAlloc(std::span<GachaEventWindow> destination) const {
    return _windows.CopyActive(destination);
}

bool GachaEventManager::TryGetNearestUpcomingWindow(GachaEventWindow& window) const {
    return _windows.TryGetNearestUpcoming(window);
}

std::int64_t GachaEventManager::GetSecondsUntilNearestUpcomingStart(DateTime now) const {
    return _windows.SecondsUntilNearestUpcomingStart(now);
}

std::int64_t GachaEventManager::GetSecondsUntilWindowEnd(const GachaEventWindow& window, DateTime now) {
    return GetSecondsUntil(window.EndLocal, now);
}

bool GachaEventManager::TryGetActiveWindowForConfig(ConfigRow<GachaEventConfig> config, DateTime now,
                                                    GachaEventWindow& window) {
    window = {};
    if (!config) return false;
    // The anchor must be set even when no refresh came before.
    Init();
    const auto found = GachaSchedule::TryGetCurrentOrNextWindowStatic(config, now, _anchorWeekStartLocal);
    if (!found) return false;
    window = found->window;
    return found->active;
}

bool GachaEventManager::IsConfigActiveNow(ConfigRow<GachaEventConfig> config) {
    GachaEventWindow window;
    return TryGetActiveWindowForConfig(config, TimeManager::GetCurrentServerDateTime(), window);
}

bool GachaEventManager::TryGetActiveWeekIndex(ConfigRow<GachaEventConfig> config, int& week) {
    week = 0;
    const Ref<GachaEventManager> scheduler = Instance();
    if (!config || !scheduler) return false;
    // One reading of the clock serves both calls, so they cannot fall on different sides of a
    // window's edge.
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    scheduler->RefreshAt(now);
    GachaEventWindow window;
    if (!scheduler->TryGetActiveWindowForConfig(config, now, window)) return false;
    week = window.WeekIndex;
    return true;
}

}  // namespace qs
