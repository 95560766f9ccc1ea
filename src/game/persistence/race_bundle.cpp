/*
 * Keeps the values of each race cycle apart under a text token and tracks which cycle is active.
 * Capture makes a cycle the active one and hands it whatever was written under the fallback token.
 * Prune later clears the state that this leaves empty, judging by the active id and cycle as
 * CapturedScope parses them.
 */
#include "game/persistence/race_bundle.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/number_text.h"

namespace qs {
namespace {

// Passes over an entry whose key is empty or already in the target: with a = 1 in the target and a
// = 2, b = 3 in the source, a stays 1 and only b is added.
template <class Entry>
void AddMissing(std::vector<Entry>& target, const std::vector<Entry>& source) {
    for (const Entry& entry : source) {
        if (!entry.key.empty() && std::ranges::count(target, entry.key, &Entry::key) == 0) target.push_back(entry);
    }
}

}  // namespace

std::string RaceScope::Token() const { return fmt::format("{}.{}", stableId, cycleIndex); }

std::optional<RaceScope> RaceScope::Parse(std::string_view stableId, int cycleIndex) {
    const auto id = ParseNumber<std::uint32_t>(stableId);
    if (!id || cycleIndex < 0) return std::nullopt;
    return RaceScope{*id, cycleIndex};
}

void RaceScopeStoragePayload::Capture(RaceScope scope) {
    activeStableId = std::to_string(scope.stableId);
    activeCycleIndex = scope.cycleIndex;
    RaceScopedState* const found = FindState(FallbackRaceScopeToken);
    if (!found) return;
    // Moved out before FindOrAddState, whose push_back may relocate the states and leave the
    // pointer dangling. The emptied state loses its token too, so a second capture does not merge
    // it again.
    const RaceScopedState fallback = std::exchange(*found, {});
    RaceScopedState& target = FindOrAddState(scope.Token());
    AddMissing(target.ints, fallback.ints);
    AddMissing(target.floats, fallback.floats);
    AddMissing(target.strings, fallback.strings);
}

bool RaceScopeStoragePayload::IsMeaningful() const {
    return activeCycleIndex >= 0 || !activeStableId.empty() || !scopedStates.empty() || !globalInts.empty() ||
           !globalFloats.empty() || !globalStrings.empty();
}

void RaceScopeStoragePayload::Prune() {
    // An id that does not parse counts as no captured scope, and then only the empty states go.
    const auto captured = CapturedScope();
    std::erase_if(scopedStates, [&](const RaceScopedState& state) {
        return (captured && state.scopeToken != captured->Token()) ||
               (state.ints.empty() && state.floats.empty() && state.strings.empty());
    });
}

RaceScopedState* RaceScopeStoragePayload::FindState(std::string_view token) {
    const auto found = std::ranges::find(scopedStates, token, &RaceScopedState::scopeToken);
    return found == scopedStates.end() ? nullptr : &*found;
}

RaceScopedState& RaceScopeStoragePayload::FindOrAddState(std::string_view token) {
    if (RaceScopedState* state = FindState(token)) return *state;
    scopedStates.push_back({.scopeToken = std::string(token)});
    return scopedStates.back();
}

}  // namespace qs
