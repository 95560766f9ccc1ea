#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/mono_singleton.h"
#include "game/events/event_windows.h"
#include "game/events/growth/growth_schedule.h"

namespace qs {

/// Which growth events run at a moment, with the window of each, and which starts next. Callers refresh before they
/// ask: the state describes the last refresh only.
class GrowthEventManager : public MonoSingleton<GrowthEventManager> {
public:
    static constexpr const char* SeenKey = "Velmora.Growth.EventSeenV2";
    static constexpr int MaxConfigCountHardCap = 256;

    /// The events in their authored order; `AllGrowthEvents` unless a test gives others.
    std::span<const GrowthEventConfig> configs;
    int anchorYear = 2026, anchorMonth = 1, anchorDay = 1;

    /// The list that the windows' rows index: the scene's manager's, or the authored one without a manager.
    static std::span<const GrowthEventConfig> Events();

    void Init();
    void RefreshNow();
    void RefreshAt(DateTime now);

    bool IsInitialized() const { return _isInitialized; }
    int ActiveEventCount() const { return _windows.ActiveCount(); }
    bool HasNearestUpcoming() const { return _windows.HasNearestUpcoming(); }
    /// The empty window outside 0 to `ActiveEventCount` - 1.
    GrowthEventWindow GetActiveWindow(int index) const;
    /// Nothing in the game calls it yet; it is kept for a list of all open windows.
    int CopyActiveWindowsNonAlloc(std::span<GrowthEventWindow> destination) const;
    /// The empty window when there is none.
    bool TryGetNearestUpcomingWindow(GrowthEventWindow& window) const;
    std::int64_t GetSecondsUntilNearestUpcomingStart(DateTime now) const;
    /// Nothing in the game asks yet.
    static std::int64_t GetSecondsUntilWindowEnd(const GrowthEventWindow& window, DateTime now);
    /// The keys of the windows of the last refresh, in its order.
    std::vector<std::uint64_t> ActiveKeys() const;

    bool IsEventActiveNow(const GrowthEventConfig* config) const;
    /// Nothing in the game asks for the list yet.
    void GetActiveConfigs(std::vector<const GrowthEventConfig*>& list) const;
    int GetRemainingSecondsToEventEnd(const GrowthEventConfig* config) const;
    /// Nothing in the game asks yet.
    DateTime GetEventEndDateTime(const GrowthEventConfig* config) const;

    /// This and the one below are for a first-visit popup to come; nothing in the game calls them yet.
    bool IsFirstEntryInInstance(const GrowthEventWindow& window);
    void MarkEntered(const GrowthEventWindow& window);

private:
    int Capacity() const;

    DateTime _anchorLocal;
    bool _isInitialized = false;
    EventWindows<GrowthEventWindow> _windows;
    GrowthSeenRegistry _seen;
};

}  // namespace qs
