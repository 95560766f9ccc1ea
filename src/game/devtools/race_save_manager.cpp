/*
 * Moves the race's stored state between the preferences, an editable view and raw JSON. Every edit
 * takes the same path: a payload goes through the race storage's import, the preferences are
 * flushed, the cloud save is asked for, the chapter manager refreshes its race chapter, and the
 * view is read again. That last step makes the view show what was stored rather than what was
 * typed.
 */
#include "game/devtools/race_save_manager.h"

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/progression/eras/chapter_manager.h"
#include "services/publisher/cloud_storage.h"

namespace qs {
namespace {

using devtools::RaceSaveEntryView;
using devtools::RaceSaveValueType;

bool HasGlobalEntry(const devtools::RaceSaveView& view, std::string_view key) {
    return std::ranges::any_of(view.globalEntries, [key](const RaceSaveEntryView& entry) { return entry.key == key; });
}

}  // namespace

void RaceSaveManager::RefreshFromPrefs() {
    view.legacyActiveStableId = Prefs::GetString(GameplaySaveScopeStorage::ActiveRaceStableIdKey);
    // -1 tells a missing key from a stored cycle 0.
    view.legacyActiveCycleIndex = Prefs::HasKey(GameplaySaveScopeStorage::ActiveRaceCycleIndexKey)
                                      ? Prefs::GetInt(GameplaySaveScopeStorage::ActiveRaceCycleIndexKey)
                                      : -1;
    const std::string text = Prefs::GetString(GameplaySaveScopeStorage::RaceStateBundleKey);
    view.bundleExists = !text.empty();
    RaceScopeStoragePayload payload;
    // The result is not needed: text that does not parse leaves an empty payload, and the view
    // then shows no bundle entries. `bundleExists` says only that some text is stored.
    devtools::ParsePayload(text, payload);
    view.rawBundleJson = devtools::FormatPayloadJson(payload, true);
    devtools::FillView(view, payload);

    for (const std::string_view key : {"Velmora.Race.EventSeenV2", "Velmora.Race.Energy.StateV1", "RaceBoostData"}) {
        // A loose key is listed only when the bundle has no global entry of that name, so the
        // bundle's value wins and no key shows twice.
        if (Prefs::HasKey(key) && !HasGlobalEntry(view, key)) {
            view.globalEntries.push_back({.key = std::string(key),
                                          .valueType = RaceSaveValueType::String,
                                          .stringValue = Prefs::GetString(key)});
        }
    }
    for (const std::string_view key :
         {"RaceBoostCycle", "RaceCurrentChapterIndex", "RaceEnergyCount", "RaceCoinCount"}) {
        if (Prefs::HasKey(key) && !HasGlobalEntry(view, key)) {
            view.globalEntries.push_back(
                {.key = std::string(key), .valueType = RaceSaveValueType::Int, .intValue = Prefs::GetInt(key)});
        }
    }
    // Must come last: the race era may have come from a loose key just above, and this call also
    // sorts all the entries.
    devtools::MirrorRaceEra(view);
}

void RaceSaveManager::Import(const RaceScopeStoragePayload& payload) {
    GameplaySaveScopeStorage::ImportSerializedRaceState(devtools::FormatPayloadJson(payload, false));
}

void RaceSaveManager::ApplyToPrefs() {
    const RaceScopeStoragePayload payload = devtools::BuildPayload(view);
    Import(payload);
    view.rawBundleJson = devtools::FormatPayloadJson(payload, true);
    SavePrefsAndTormalisStorage();
    RefreshRaceEra();
    RefreshFromPrefs();
}

bool RaceSaveManager::TryImportRawJson() {
    RaceScopeStoragePayload payload;
    // Parsing comes before any write, so bad text leaves the stored state alone. Blank text does
    // parse, and imports an empty bundle.
    if (!devtools::ParsePayload(view.rawBundleJson, payload)) return false;
    Import(payload);
    SavePrefsAndTormalisStorage();
    RefreshRaceEra();
    RefreshFromPrefs();
    return true;
}

// Changes only the text in the view and writes nothing to the preferences. An empty bundle becomes
// an empty text.
bool RaceSaveManager::TryFormatRawJson(bool prettyPrint) {
    RaceScopeStoragePayload payload;
    if (!devtools::ParsePayload(view.rawBundleJson, payload)) return false;
    view.rawBundleJson = devtools::FormatPayloadJson(payload, prettyPrint);
    return true;
}

void RaceSaveManager::ClearAllRacePrefs() {
    GameplaySaveScopeStorage::ImportSerializedRaceState("");
    for (const std::string_view key : KnownLegacyRaceKeys) Prefs::DeleteKey(key);
    // The cache is dropped once the keys are gone and before the chapter manager is refreshed, so
    // that old values do not come back from it.
    GameplaySaveScopeStorage::ForgetCache();
    SavePrefsAndTormalisStorage();
    RefreshRaceEra();
    RefreshFromPrefs();
}

void RaceSaveManager::SavePrefsAndTormalisStorage() {
    // The local save is written out first. A failed cloud save is only logged, so the callers
    // still go on to refresh the game and the view.
    Prefs::Flush();
    try {
        Slot<CloudStorage>().Save();
    } catch (const std::exception& error) {
        Log::Warning("[RaceSaveManager] Tormalis storage save failed: {}", error.what());
    }
}

void RaceSaveManager::RefreshRaceEra() {
    if (const auto chapters = ChapterManager::Instance()) chapters->RefreshRaceChapterIndexFromSaveScope();
}

}  // namespace qs
