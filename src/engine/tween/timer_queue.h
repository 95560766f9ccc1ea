#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/tween/tween_state.h"

namespace qs {

/// Things that fall due a time after they were made, for the thousands that a storm of shots sets: each falls due in
/// the frame in which a tween of that length, made with it, would complete, and those of one frame come out in the
/// order of their making. The heap holds only ends and places, so that keeping it in order moves little.
template <class Item>
class TimerQueue {
public:
    struct Due {
        /// Its place in the order of making.
        std::uint64_t mark;
        /// The game time at which it was made.
        double start;
        Item item;
    };

    /// `item` falls due `seconds` after `start`, the game time now.
    void Add(std::uint64_t mark, double start, float seconds, Item item) {
        seconds = std::max(seconds, 0.f);
        std::uint32_t place = 0;
        if (free_.empty()) {
            place = static_cast<std::uint32_t>(waiting_.size());
            waiting_.push_back({mark, start, seconds, std::move(item)});
        } else {
            place = free_.back();
            free_.pop_back();
            waiting_[place] = {mark, start, seconds, std::move(item)};
        }
        ends_.push_back({start + seconds, place});
        std::ranges::push_heap(ends_, EndsLater);
    }

    /// Appends those due at `clock`, the sum of the frame times so far, in the order of their making.
    void TakeDue(double clock, std::vector<Due>& due) {
        const std::size_t first = due.size();
        std::size_t notYet = ends_.size();
        while (notYet > 0 && ends_.front().end <= clock + detail::EndSlack + Tolerance) {
            std::ranges::pop_heap(ends_.begin(), ends_.begin() + static_cast<std::ptrdiff_t>(notYet), EndsLater);
            const End end = ends_[--notYet];
            Waiting& waiting = waiting_[end.place];
            // The same test as a tween's, on the same sum of frame times.
            if (clock - waiting.start + detail::EndSlack < waiting.seconds) continue;
            due.push_back({waiting.mark, waiting.start, std::move(waiting.item)});
            waiting = {};
            free_.push_back(end.place);
            ends_[notYet].place = Taken;
        }
        // Those that the rounding kept back go in again.
        for (std::size_t i = notYet; i < ends_.size(); ++i) {
            if (ends_[i].place == Taken) continue;
            std::swap(ends_[notYet], ends_[i]);
            std::ranges::push_heap(ends_.begin(), ends_.begin() + static_cast<std::ptrdiff_t>(++notYet), EndsLater);
        }
        ends_.resize(notYet);
        std::sort(due.begin() + static_cast<std::ptrdiff_t>(first), due.end(),
                  [](const Due& a, const Due& b) { return a.mark < b.mark; });
    }

    bool IsEmpty() const { return ends_.empty(); }

private:
    struct Waiting {
        std::uint64_t mark = 0;
        double start = 0;
        float seconds = 0;
        Item item{};
    };
    struct End {
        double end;
        std::uint32_t place;
    };

    static constexpr std::uint32_t Taken = UINT32_MAX;
    /// Above the rounding of a sum of frame times, and far below a frame.
    static constexpr double Tolerance = 1e-9;
    static constexpr auto EndsLater = [](const End& a, const End& b) { return a.end > b.end; };

    std::vector<Waiting> waiting_;
    /// Places in `waiting_` that are free.
    std::vector<std::uint32_t> free_;
    /// A heap of the ends, the soonest first.
    std::vector<End> ends_;
};

}  // namespace qs
