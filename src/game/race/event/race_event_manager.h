#pragma once

#include <cstdint>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/core/time/event_schedule.h"
#include "game/core/time/race_event_window.h"

namespace qs {

/// The schedule of the races: which cycles run now, and which of them the player has entered.
class RaceEventManager : public MonoSingleton<RaceEventManager> {
public:
    static constexpr const char* SeenKey = "Velmora.Race.EventSeenV2";
    static constexpr int MaxConfigCountHardCap = 256;

    /// Evaluated in order; the loaded race unless a test sets others before `Init`.
    std::vector<const RaceEventConfig*> configs;
    int anchorYear = 2026;
    int anchorMonth = 1;
    int anchorDay = 1;

    /// Once a scene; reads which cycles were entered.
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    /// Where every schedule counts its days from.
    DateTime AnchorLocal() {
        Init();
        return _anchorLocal;
    }

    void RefreshNow();
    void RefreshAt(DateTime now);
    /// Of the last refresh; the empty window beyond them.
    RaceEventWindow GetActiveWindow(int index) const;
    int ActiveEventCount() const { return _activeCount; }

    /// The race's current or next window: the tournament's answer for it, else the schedule's. False for null.
    bool TryGetCurrentOrNextWindow(const RaceEventConfig* config, DateTime now, RaceEventWindow& window,
                                   bool& isActiveNow);
    /// The schedule's answer alone, counted from this manager's anchor.
    bool TryGetCurrentOrNextWindowFromConfigSchedule(const RaceEventConfig* config, DateTime now,
                                                     RaceEventWindow& window, bool& isActiveNow);

    /// Until `MarkEntered` has stored this cycle of its race.
    bool IsFirstEntryInInstance(const RaceEventWindow& window);
    void MarkEntered(const RaceEventWindow& window);

private:
    int Capacity() const;

    DateTime _anchorLocal;
    bool _isInitialized = false;
    std::vector<RaceEventWindow> _activeWindows;
    int _activeCount = 0;
    EventSeenRegistry _seen;
};

}  // namespace qs
