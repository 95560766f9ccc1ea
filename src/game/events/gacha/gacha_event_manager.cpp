#include "game/events/gacha/gacha_event_manager.h"

#include <algorithm>

#include "engine/base/math.h"
#include "game/core/time/time_manager.h"

namespace qs {

void GachaEventManager::Init() {
    if (_isInitialized) return;
    if (configs.empty()) configs = AllGachaEvents();
    _anchorWeekStartLocal =
        GachaSchedule::GetAnchorWeekStartLocal(DateTime(anchorYear, anchorMonth, anchorDay), anchorWeekStartsMonday);
    _activeWindows.resize(std::min<std::size_t>(configs.size(), MaxConfigCountHardCap));
    _isInitialized = true;
}

void GachaEventManager::RefreshNow() { RefreshAt(TimeManager::GetCurrentServerDateTime()); }

void GachaEventManager::RefreshAt(DateTime now) {
    Init();
    const std::size_t capacity = std::min<std::size_t>(configs.size(), MaxConfigCountHardCap);
    if (_activeWindows.size() != capacity) _activeWindows.resize(capacity);
    _activeCount = 0;
    _hasNearestUpcoming = false;
    _nearestUpcomingWindow = {};
    for (const GachaEventConfig& config : configs) {
        const auto found = GachaSchedule::TryGetCurrentOrNextWindowStatic(&config, now, _anchorWeekStartLocal);
        if (!found) continue;
        if (found->active) {
            if (_activeCount < Count(_activeWindows)) _activeWindows[_activeCount++] = found->window;
        } else if (!_hasNearestUpcoming || found->window.StartLocal < _nearestUpcomingWindow.StartLocal) {
            _nearestUpcomingWindow = found->window;
            _hasNearestUpcoming = true;
        }
    }
}

GachaEventWindow GachaEventManager::GetActiveWindow(int index) const {
    return index >= 0 && index < _activeCount ? _activeWindows[index] : GachaEventWindow{};
}

int GachaEventManager::CopyActiveWindowsNonAlloc(std::span<GachaEventWindow> destination) const {
    const int count = std::min(_activeCount, static_cast<int>(destination.size()));
    std::copy_n(_activeWindows.begin(), count, destination.begin());
    return count;
}

bool GachaEventManager::TryGetNearestUpcomingWindow(GachaEventWindow& window) const {
    window = _hasNearestUpcoming ? _nearestUpcomingWindow : GachaEventWindow{};
    return _hasNearestUpcoming;
}

std::int64_t GachaEventManager::GetSecondsUntilNearestUpcomingStart(DateTime now) const {
    return _hasNearestUpcoming ? GetSecondsUntil(_nearestUpcomingWindow.StartLocal, now) : 0;
}

std::int64_t GachaEventManager::GetSecondsUntilWindowEnd(const GachaEventWindow& window, DateTime now) {
    return GetSecondsUntil(window.EndLocal, now);
}

bool GachaEventManager::TryGetActiveWindowForConfig(const GachaEventConfig* config, DateTime now,
                                                    GachaEventWindow& window) {
    window = {};
    if (!config) return false;
    Init();
    const auto found = GachaSchedule::TryGetCurrentOrNextWindowStatic(config, now, _anchorWeekStartLocal);
    if (!found) return false;
    window = found->window;
    return found->active;
}

bool GachaEventManager::IsConfigActiveNow(const GachaEventConfig* config) {
    GachaEventWindow window;
    return TryGetActiveWindowForConfig(config, TimeManager::GetCurrentServerDateTime(), window);
}

}  // namespace qs
