#pragma once

#include <set>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/core/time/race_event_window.h"

namespace qs {

/// The schedule of the races.
// TODO(race/event): the schedule, and saving which cycles were entered. Only tests fill `activeWindows`.
class RaceEventManager : public MonoSingleton<RaceEventManager> {
public:
    std::vector<RaceEventWindow> activeWindows;

    void Init() {}
    void RefreshNow() {}
    /// The empty window for an index beyond the active ones.
    RaceEventWindow GetActiveWindow(int index) const {
        return HasIndex(activeWindows, index) ? activeWindows[index] : RaceEventWindow{};
    }
    /// The window that is on at `now`, else the next one to come; false when there is none.
    // TODO(race/event): from the schedule of `config`; for now from `activeWindows` alone.
    bool TryGetCurrentOrNextWindow(const RaceEventConfig* /*config*/, DateTime now, RaceEventWindow& window,
                                   bool& isActiveNow) const {
        for (const RaceEventWindow& candidate : activeWindows) {
            if (!candidate.IsValid() || candidate.EndLocal <= now) continue;
            window = candidate;
            isActiveNow = candidate.Contains(now);
            return true;
        }
        return false;
    }
    bool IsFirstEntryInInstance(const RaceEventWindow& window) const { return !entered_.contains(window.CycleIndex); }
    void MarkEntered(const RaceEventWindow& window) { entered_.insert(window.CycleIndex); }

private:
    std::set<int> entered_;
};

}  // namespace qs
