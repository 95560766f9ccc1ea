/*
 * Converts the race bundle to a flat, typed table and back. Text is parsed to a payload,
 * `FillView` spreads that into entries and `MirrorRaceEra` completes and sorts them; after
 * editing, `BuildPayload` gathers the entries again and `FormatPayloadJson` writes them. The two
 * directions treat the race era differently: the view shows it both among the global entries and
 * in the active scope, while the payload stores it in the active scope alone when there is one.
 * Keys and tokens are trimmed on the way back, and blank ones are dropped.
 */
#include "game/devtools/race_save_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/json_record.h"
#include "engine/base/number_text.h"
#include "engine/storage/record.h"
#include "game/devtools/debug_rules.h"

namespace qs::devtools {
namespace {

using enum RaceSaveValueType;

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// The list's value type picks the field at compile time, since assigning a string to an int field
// would not compile. `type` is not checked against it, so the caller must pass the matching one.
template <class Entries>
void AppendEntries(std::vector<RaceSaveEntryView>& out, const Entries& entries, RaceSaveValueType type) {
    for (const auto& entry : entries) {
        RaceSaveEntryView view{.key = entry.key, .valueType = type};
        using Value = decltype(entry.value);
        if constexpr (std::is_same_v<Value, int>) view.intValue = entry.value;
        if constexpr (std::is_same_v<Value, float>) view.floatValue = entry.value;
        if constexpr (std::is_same_v<Value, std::string>) view.stringValue = entry.value;
        out.push_back(std::move(view));
    }
}

std::vector<RaceSaveEntryView> EntriesOf(const RaceScopedState& state) {
    std::vector<RaceSaveEntryView> entries;
    AppendEntries(entries, state.ints, Int);
    AppendEntries(entries, state.floats, Float);
    AppendEntries(entries, state.strings, String);
    return entries;
}

void SortByKey(std::vector<RaceSaveEntryView>& entries) {
    // Stable, so entries with equal keys keep their order and the last of them, the one that `Put`
    // lets win, stays last.
    std::ranges::stable_sort(entries, {}, &RaceSaveEntryView::key);
}

/// Each key once in the three lists, with the value and type of the last entry.
template <class Lists>
void Put(Lists& lists, const RaceSaveEntryView& entry) {
    if (IsBlank(entry.key)) return;
    const std::string key = Trim(entry.key);
    const auto drop = [&key](auto& list) { std::erase_if(list, [&key](const auto& held) { return held.key == key; }); };
    // The key leaves all three lists, not just the one it is about to join, because an entry may
    // have changed its type. Int 5 followed by String "x" under one key leaves only the string.
    drop(lists.ints);
    drop(lists.floats);
    drop(lists.strings);
    switch (entry.valueType) {
        case Int: lists.ints.push_back({key, entry.intValue}); break;
        case Float: lists.floats.push_back({key, entry.floatValue}); break;
        case String: lists.strings.push_back({key, entry.stringValue}); break;
    }
}

/// The global lists of a bundle under the names that `Put` uses.
struct GlobalLists {
    // References, so that `Put` edits the payload's own lists.
    std::vector<RaceScopedIntEntry>& ints;
    std::vector<RaceScopedFloatEntry>& floats;
    std::vector<RaceScopedStringEntry>& strings;
};

}  // namespace

std::string RaceSaveEntryView::ValueText() const {
    switch (valueType) {
        case Int: return std::to_string(intValue);
        case Float: return NumberText(floatValue);
        case String: break;
    }
    return stringValue;
}

bool RaceSaveEntryView::SetValueText(std::string_view text) {
    switch (valueType) {
        case Int:
            // "12.5" is refused here, while 3000000000 is taken as the largest int.
            if (const auto value = ParseWholeNumber(text)) return intValue = *value, true;
            return false;
        case Float:
            if (const auto value = ParseDecimal(text)) return floatValue = static_cast<float>(*value), true;
            return false;
        case String: break;
    }
    stringValue = text;
    return true;
}

// " cup " with cycle 3 gives "cup.3". A cycle of -1, the view's default, means that no race is
// active.
std::optional<std::string> ActiveScopeToken(std::string_view stableId, int cycleIndex) {
    if (IsBlank(stableId) || cycleIndex < 0) return std::nullopt;
    return fmt::format("{}.{}", Trim(stableId), cycleIndex);
}

bool ParsePayload(std::string_view text, RaceScopeStoragePayload& payload) {
    payload = {};
    if (detail::IsBlankRecord(text)) return true;
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject()) return false;
    try {
        FromJson(*json, payload);
    } catch (const JsonError&) {
        // Reading may have filled some fields before it threw; the caller must not see half a
        // bundle.
        payload = {};
        return false;
    }
    return true;
}

std::string FormatPayloadJson(const RaceScopeStoragePayload& payload, bool indented) {
    // One list with an element, an id or a cycle from 0 is enough. A scoped state counts even if
    // it has no entries.
    const bool meaningful = payload.activeCycleIndex >= 0 || !payload.activeStableId.empty() ||
                            !payload.scopedStates.empty() || !payload.globalInts.empty() ||
                            !payload.globalFloats.empty() || !payload.globalStrings.empty();
    return meaningful ? ToJson(payload).Dump(indented) : std::string();
}

// Replaces the active race and both entry lists, and leaves the raw text and the legacy fields
// alone. Entries keep the payload's order here; `MirrorRaceEra` sorts them.
void FillView(RaceSaveView& view, const RaceScopeStoragePayload& payload) {
    view.activeStableId = payload.activeStableId;
    view.activeCycleIndex = payload.activeCycleIndex;
    view.scopedStates.clear();
    for (const RaceScopedState& state : payload.scopedStates) {
        view.scopedStates.push_back({.scopeToken = state.scopeToken, .entries = EntriesOf(state)});
    }
    view.globalEntries.clear();
    AppendEntries(view.globalEntries, payload.globalInts, Int);
    AppendEntries(view.globalEntries, payload.globalFloats, Float);
    AppendEntries(view.globalEntries, payload.globalStrings, String);
}

void MirrorRaceEra(RaceSaveView& view) {
    const auto token = ActiveScopeToken(view.activeStableId, view.activeCycleIndex);
    const auto era = std::ranges::find_if(view.globalEntries, [](const RaceSaveEntryView& entry) {
        return entry.valueType == Int && entry.key == RaceChapterIndexKey;
    });
    // Only an Int entry counts as the era. With the id "cup", cycle 3 and a global era of 4, scope
    // "cup.3" also shows 4, and is added if it was not there. The global entry stays.
    if (token && era != view.globalEntries.end()) {
        auto scope = std::ranges::find(view.scopedStates, *token, &RaceSaveScopeView::scopeToken);
        if (scope == view.scopedStates.end()) scope = view.scopedStates.insert(view.scopedStates.end(), {*token, {}});
        // Removes the scope's own era first, of whatever type, so the global value replaces it
        // instead of standing beside it.
        std::erase_if(scope->entries, [](const RaceSaveEntryView& entry) { return entry.key == RaceChapterIndexKey; });
        scope->entries.push_back(*era);
    }
    // Sorting moves the scopes, so `scope` must not be used from here on.
    std::ranges::stable_sort(view.scopedStates, {}, &RaceSaveScopeView::scopeToken);
    for (RaceSaveScopeView& scope : view.scopedStates) SortByKey(scope.entries);
    SortByKey(view.globalEntries);
}

RaceScopeStoragePayload BuildPayload(const RaceSaveView& view) {
    RaceScopeStoragePayload payload{.activeStableId = view.activeStableId, .activeCycleIndex = view.activeCycleIndex};
    for (const RaceSaveScopeView& scope : view.scopedStates) {
        if (IsBlank(scope.scopeToken)) continue;
        // Scopes whose tokens are equal after trimming merge into one state, where the later entry
        // of a key wins.
        RaceScopedState& state = payload.FindOrAddState(Trim(scope.scopeToken));
        for (const RaceSaveEntryView& entry : scope.entries) Put(state, entry);
    }
    GlobalLists globals{payload.globalInts, payload.globalFloats, payload.globalStrings};
    for (const RaceSaveEntryView& entry : view.globalEntries) Put(globals, entry);

    const auto token = ActiveScopeToken(view.activeStableId, view.activeCycleIndex);
    const auto era = std::ranges::find(payload.globalInts, RaceChapterIndexKey, &RaceScopedIntEntry::key);
    // Moves the era instead of copying it: a global 4 ends up only in the active scope, over any
    // Int era there. Without an active race it stays global.
    if (token && era != payload.globalInts.end()) {
        RaceScopedState& state = payload.FindOrAddState(*token);
        std::erase_if(state.ints, [](const RaceScopedIntEntry& entry) { return entry.key == RaceChapterIndexKey; });
        state.ints.push_back(*era);
        // Comes after the copy above, because erasing invalidates `era`.
        payload.globalInts.erase(era);
    }
    // Runs after the era has moved, so a scope that holds nothing but the era is kept.
    std::erase_if(payload.scopedStates, [](const RaceScopedState& state) {
        return state.ints.empty() && state.floats.empty() && state.strings.empty();
    });
    return payload;
}

}  // namespace qs::devtools
