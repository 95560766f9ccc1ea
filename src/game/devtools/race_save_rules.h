#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/race_bundle.h"

// The race save as an editable table: the bundle flattened into entries, and put back together.
namespace qs::devtools {

enum class RaceSaveValueType { Int, Float, String };

struct RaceSaveEntryView {
    std::string key;
    RaceSaveValueType valueType = RaceSaveValueType::Int;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    /// The value of its type, as text.
    std::string ValueText() const;
    /// Reads the text as its type; false, changing nothing, when it is not one.
    bool SetValueText(std::string_view text);
};

struct RaceSaveScopeView {
    std::string scopeToken;
    std::vector<RaceSaveEntryView> entries;
};

struct RaceSaveView {
    std::string activeStableId;
    int activeCycleIndex = -1;
    std::vector<RaceSaveScopeView> scopedStates;
    std::vector<RaceSaveEntryView> globalEntries;
    std::string rawBundleJson;
    bool bundleExists = false;
    std::string legacyActiveStableId;
    int legacyActiveCycleIndex = -1;
};

inline constexpr std::string_view RaceChapterIndexKey = "RaceCurrentChapterIndex";

/// "{id}.{cycle}", for an id that is not blank and a cycle from 0.
std::optional<std::string> ActiveScopeToken(std::string_view stableId, int cycleIndex);

/// A blank text is an empty bundle and parses; text that does not read as a bundle gives an empty one and false.
bool ParsePayload(std::string_view text, RaceScopeStoragePayload& payload);
/// Empty for a bundle that holds nothing.
std::string FormatPayloadJson(const RaceScopeStoragePayload& payload, bool indented);

/// Fills the view's bundle part from a bundle, sorted by token and key.
void FillView(RaceSaveView& view, const RaceScopeStoragePayload& payload);
/// Mirrors the race era of the global entries into the active scope's view.
void MirrorRaceEra(RaceSaveView& view);
/// Each key once, with the last entry that names it; the race era goes into the active scope.
RaceScopeStoragePayload BuildPayload(const RaceSaveView& view);

}  // namespace qs::devtools
