/*
 * Keeps growth progress in Prefs by reading the whole text, changing it through GrowthContentText
 * and writing it back; no copy is held between calls. Progress changes go through
 * ModifyProgressForConfig, which refreshes the event manager, finds the running occurrence, gets
 * or creates its entry and stores the new amount. In race mode progress does not change.
 */
#include "game/events/growth/growth_content_save_manager.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/storage/prefs.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/game_mode.h"
#include "game/events/growth/growth_event_config.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/persistence/saved_keys.h"

namespace qs {
namespace {

using GrowthContentText::Key;
using GrowthContentText::LegacyKey;

// Flushed with each rewrite, so a change does not wait for a later flush.
void Write(std::string text) {
    Prefs::SetString(Key, std::move(text));
    Prefs::Flush();
}

}  // namespace

std::optional<GrowthContentSaveData> GrowthContentSaveManager::TryGet(std::uint64_t instanceKey) {
    return GrowthContentText::Find(Prefs::GetString(Key), instanceKey);
}

GrowthContentSaveData GrowthContentSaveManager::GetOrCreate(std::uint64_t instanceKey, int roundCount,
                                                            int baselineAbsolute,
                                                            std::span<const std::uint64_t> activeKeys, bool* created) {
    const int rounds = GrowthContentText::ClampRoundCount(roundCount);
    std::optional<GrowthContentSaveData> entry = TryGet(instanceKey);
    // The config's current round count wins over the stored one: going from 3 rounds to 5 adds two
    // empty masks, going down to 2 drops the third when the entry is written.
    if (entry) entry->SavedRoundCount = rounds;
    // The legacy text is consulted only when the current one has no entry for the key, so it
    // cannot overwrite newer progress.
    if (!entry && (entry = GrowthContentText::MigrateLegacy(Prefs::GetString(LegacyKey), instanceKey, rounds))) {
        // Emptied once taken over; otherwise removing the new entry later would bring the old
        // progress back.
        Prefs::SetString(LegacyKey, "");
        Prefs::Flush();
    }
    // A migrated entry counts as existing, so this is true only for a fresh default.
    if (created) *created = !entry;
    if (!entry) entry = GrowthContentText::CreateDefault(instanceKey, roundCount, baselineAbsolute);
    Upsert(*entry, activeKeys);
    return *entry;
}

void GrowthContentSaveManager::Upsert(const GrowthContentSaveData& entry, std::span<const std::uint64_t> activeKeys) {
    Write(GrowthContentText::Upsert(Prefs::GetString(Key), entry, activeKeys));
}

void GrowthContentSaveManager::PruneToActive(std::span<const std::uint64_t> activeKeys) {
    if (activeKeys.empty()) return Write("");
    // Avoids creating the key just to store an empty text.
    if (!Prefs::HasKey(Key)) return;
    Write(GrowthContentText::Prune(Prefs::GetString(Key), activeKeys));
}

void GrowthContentSaveManager::Remove(std::uint64_t instanceKey) {
    if (!Prefs::HasKey(Key)) return;
    Write(GrowthContentText::Remove(Prefs::GetString(Key), instanceKey));
}

void GrowthContentSaveManager::AddProgress(const GrowthEventConfig* config, int delta) {
    if (InRaceMode()) return;
    ModifyProgressForConfig(config, delta, true);
    // Raised after the write, so listeners that read the store see the new amount. SetProgress
    // does not raise it.
    TheEvents<QuestEvents>().OnGrowthProgressUpdated.Invoke();
}

void GrowthContentSaveManager::SetProgress(const GrowthEventConfig* config, int value) {
    ModifyProgressForConfig(config, value, false);
}

bool GrowthContentSaveManager::ModifyProgressForConfig(const GrowthEventConfig* config, int value, bool isDelta) {
    if (InRaceMode()) return false;
    if (!config) {
        Log::Error("Provided GrowthEventConfig is null.");
        return false;
    }
    const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance();
    if (!scheduler) return false;
    // The windows are only as recent as the last refresh; without this, spending could be credited
    // to an occurrence that has already ended.
    scheduler->RefreshNow();
    const std::vector<std::uint64_t> active = scheduler->ActiveKeys();
    std::optional<int> cycle;
    for (int i = 0; i < scheduler->ActiveEventCount(); ++i) {
        // Matched by stable id, so the caller's config need not be the same object as the
        // window's.
        const GrowthEventWindow window = scheduler->GetActiveWindow(i);
        if (window.Config && window.Config->StableId() == config->StableId()) cycle = window.CycleIndex;
    }
    if (!cycle) {
        Log::Warning("[GrowthContentSaveManager] No active event window found for config: {}", config->EventName);
        return false;
    }
    // The active list cannot be empty here, since a window matched, so this write also drops
    // entries of ended occurrences.
    GrowthContentSaveData entry =
        GetOrCreate(GrowthInstanceKey(config->StableId(), *cycle), config->RoundCount(), 0, active);
    // Sums saturate rather than wrap.
    entry.Progress = std::max(0, isDelta ? SaturatingAdd(entry.Progress, value) : value);
    // GetOrCreate stored the entry with its old progress, so it has to be written again. Progress
    // 5 with a delta of -8 is stored as 0.
    Upsert(entry, active);
    Log::Info("Progress for {} {} {}. New progress: {}", config->EventName, isDelta ? "added by" : "set to", value,
              entry.Progress);
    return true;
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"GrowthContentProgressV2", std::string(Key), ""}),
    SavedKey::DeviceOnly(LegacyKey),
};

}  // namespace

}  // namespace qs
