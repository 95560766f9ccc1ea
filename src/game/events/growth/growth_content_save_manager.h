#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "game/core/mono_singleton.h"
#include "game/events/growth/growth_content_save.h"

namespace qs {

struct GrowthEventConfig;

/// Reads and rewrites the one stored text that holds the mission progress of every running growth occurrence.
class GrowthContentSaveManager : public MonoSingleton<GrowthContentSaveManager> {
public:
    static constexpr int MaxRoundsSaved = GrowthContentSaveData::MaxRoundsSaved;

    static std::optional<GrowthContentSaveData> TryGet(std::uint64_t instanceKey);
    /// The stored entry, a migrated older one or a fresh one; written back in every case, dropping inactive entries.
    static GrowthContentSaveData GetOrCreate(std::uint64_t instanceKey, int roundCount, int baselineAbsolute,
                                             std::span<const std::uint64_t> activeKeys, bool* created = nullptr);
    static void Upsert(const GrowthContentSaveData& entry, std::span<const std::uint64_t> activeKeys);
    /// For tools; nothing in the game calls it.
    static void PruneToActive(std::span<const std::uint64_t> activeKeys);
    /// For tools; nothing in the game calls it.
    static void Remove(std::uint64_t instanceKey);

    /// Counts spending towards the running occurrence of `config`, and tells the badges.
    void AddProgress(const GrowthEventConfig* config, int delta);
    /// For tools and testers; nothing in the game sets the progress outright.
    void SetProgress(const GrowthEventConfig* config, int value);

private:
    bool ModifyProgressForConfig(const GrowthEventConfig* config, int value, bool isDelta);
};

}  // namespace qs
