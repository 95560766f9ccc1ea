#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

/// One cycle of one race event.
struct RaceScope {
    std::uint32_t stableId = 0;
    int cycleIndex = -1;

    /// "4021.3"
    std::string Token() const;
    bool operator==(const RaceScope&) const = default;

    /// None unless the id is an unsigned 32-bit number and the cycle is not negative.
    static std::optional<RaceScope> Parse(std::string_view stableId, int cycleIndex);
};

/// Names the state that was written while no race scope could be found.
inline constexpr std::string_view FallbackRaceScopeToken = "fallback";

template <class T>
struct RaceScopedEntry {
    std::string key;
    T value{};

    BOOST_DESCRIBE_CLASS(RaceScopedEntry, (), (key, value), (), ())
};
using RaceScopedIntEntry = RaceScopedEntry<int>;
using RaceScopedFloatEntry = RaceScopedEntry<float>;
using RaceScopedStringEntry = RaceScopedEntry<std::string>;

/// The run state of one race cycle.
struct RaceScopedState {
    std::string scopeToken;
    std::vector<RaceScopedIntEntry> ints;
    std::vector<RaceScopedFloatEntry> floats;
    std::vector<RaceScopedStringEntry> strings;
};
BOOST_DESCRIBE_STRUCT(RaceScopedState, (), (scopeToken, ints, floats, strings))

/// The race bundle: the captured cycle, its run state, and the values that outlive cycles.
struct RaceScopeStoragePayload {
    std::string activeStableId;
    int activeCycleIndex = -1;
    std::vector<RaceScopedState> scopedStates;
    std::vector<RaceScopedIntEntry> globalInts;
    std::vector<RaceScopedFloatEntry> globalFloats;
    std::vector<RaceScopedStringEntry> globalStrings;

    std::optional<RaceScope> CapturedScope() const { return RaceScope::Parse(activeStableId, activeCycleIndex); }
    /// Makes it the captured scope and gives it what was written under the fallback token; its own values win.
    void Capture(RaceScope scope);
    /// Whether there is anything to store.
    bool IsMeaningful() const;
    /// Drops empty states and, once a scope is captured, every state but its own.
    void Prune();

    // Good until the next change of the bundle.
    RaceScopedState* FindState(std::string_view token);
    RaceScopedState& FindOrAddState(std::string_view token);
};
BOOST_DESCRIBE_STRUCT(RaceScopeStoragePayload, (),
                      (activeStableId, activeCycleIndex, scopedStates, globalInts, globalFloats, globalStrings))

}  // namespace qs
