#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/mono_singleton.h"
#include "game/events/event_windows.h"
#include "game/events/gacha/gacha_schedule.h"

namespace qs {

/// Which gacha events are open at a moment, with the window of each, and which opens next. It keeps no timer: callers
/// refresh before they ask, and the state describes the last refresh only.
class GachaEventManager : public MonoSingleton<GachaEventManager> {
public:
    static constexpr int MaxConfigCountHardCap = 256;

    /// In priority order; `AllGachaEvents` unless a test gives others.
    std::span<const GachaEventConfig> configs;
    int anchorYear = 2026, anchorMonth = 1, anchorDay = 1;
    /// Week 0 starts on the Monday on or before the anchor date; without it, on the anchor's own day.
    bool anchorWeekStartsMonday = true;

    /// The list that the windows' rows index: the scene's manager's, or the authored one without a manager.
    static std::span<const GachaEventConfig> Events();

    /// Once; later calls do nothing.
    void Init();
    void RefreshNow();
    void RefreshAt(DateTime now);

    bool IsInitialized() const { return _isInitialized; }
    int ActiveEventCount() const { return _windows.ActiveCount(); }
    bool HasNearestUpcoming() const { return _windows.HasNearestUpcoming(); }

    /// The empty window outside 0 to `ActiveEventCount` - 1.
    GachaEventWindow GetActiveWindow(int index) const;
    /// Nothing calls it yet; it is kept for a list of all open windows.
    int CopyActiveWindowsNonAlloc(std::span<GachaEventWindow> destination) const;
    /// The empty window when there is none.
    bool TryGetNearestUpcomingWindow(GachaEventWindow& window) const;
    std::int64_t GetSecondsUntilNearestUpcomingStart(DateTime now) const;
    static std::int64_t GetSecondsUntilWindowEnd(const GachaEventWindow& window, DateTime now);

    /// This config alone, afresh: whether it is open at `now`. The window is the open one, else the next; empty when
    /// it never opens.
    bool TryGetActiveWindowForConfig(ConfigRow<GachaEventConfig> config, DateTime now, GachaEventWindow& window);
    /// Nothing calls it yet: the callers want the window too and ask the one above.
    bool IsConfigActiveNow(ConfigRow<GachaEventConfig> config);
    /// The week of the config's window when it is open now, after a refresh of the scene's manager; else 0.
    static bool TryGetActiveWeekIndex(ConfigRow<GachaEventConfig> config, int& week);

private:
    int Capacity() const;

    DateTime _anchorWeekStartLocal;
    bool _isInitialized = false;
    EventWindows<GachaEventWindow> _windows;
};

}  // namespace qs
