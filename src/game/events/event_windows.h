#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/date_time.h"
#include "game/events/event_clock.h"

namespace qs {

/// What an event manager's last refresh found: the windows open then, up to a fixed number, and the nearest that opens
/// later. `Window` has a `StartLocal`.
template <typename Window>
class EventWindows {
public:
    /// Room for `capacity` open windows; the found state is kept.
    void Reserve(int capacity) { _active.resize(static_cast<std::size_t>(std::max(0, capacity))); }
    int Capacity() const { return static_cast<int>(_active.size()); }

    /// Before a refresh.
    void Clear() {
        _activeCount = 0;
        _nearestUpcoming = {};
        _hasNearestUpcoming = false;
    }
    /// An open window past the room is dropped; of the later ones, the earliest to start is kept.
    void Add(const Window& window, bool active) {
        if (active) {
            if (_activeCount < Capacity()) _active[static_cast<std::size_t>(_activeCount++)] = window;
        } else if (!_hasNearestUpcoming || window.StartLocal < _nearestUpcoming.StartLocal) {
            _nearestUpcoming = window;
            _hasNearestUpcoming = true;
        }
    }

    int ActiveCount() const { return _activeCount; }
    bool HasNearestUpcoming() const { return _hasNearestUpcoming; }
    /// The empty window outside 0 to `ActiveCount` - 1.
    Window Active(int index) const {
        return index >= 0 && index < _activeCount ? _active[static_cast<std::size_t>(index)] : Window{};
    }
    int CopyActive(std::span<Window> destination) const {
        const int count = std::min(_activeCount, static_cast<int>(destination.size()));
        std::copy_n(_active.begin(), count, destination.begin());
        return count;
    }
    /// The empty window when there is none.
    bool TryGetNearestUpcoming(Window& window) const {
        window = _hasNearestUpcoming ? _nearestUpcoming : Window{};
        return _hasNearestUpcoming;
    }
    std::int64_t SecondsUntilNearestUpcomingStart(DateTime now) const {
        return _hasNearestUpcoming ? GetSecondsUntil(_nearestUpcoming.StartLocal, now) : 0;
    }

private:
    std::vector<Window> _active;
    int _activeCount = 0;
    Window _nearestUpcoming{};
    bool _hasNearestUpcoming = false;
};

}  // namespace qs
