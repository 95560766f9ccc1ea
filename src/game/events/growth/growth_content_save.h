#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qs {

/// The mission progress of one occurrence of a growth event.
struct GrowthContentSaveData {
    static constexpr int MaxRoundsSaved = 16;

    /// Stable id in the high half, cycle in the low one.
    std::uint64_t InstanceKey = 0;
    int RoundIndex = 0;
    /// Never negative; always 0 for entries made here.
    int BaselineAbsolute = 0;
    /// Spent in the current round, with what was carried over. Never negative.
    int Progress = 0;
    /// Bit r: round r's reward claimed.
    std::uint64_t RoundRewardClaimedMask = 0;
    /// Bit r: the completion of round r was shown.
    std::uint64_t RoundCompleteNotifiedMask = 0;
    /// Rounds whose mission masks are stored, 0 to 16.
    int SavedRoundCount = 0;
    /// Bit i of mask r: mission i of round r claimed.
    std::array<std::uint64_t, MaxRoundsSaved> MissionMasks{};

    std::uint64_t GetMissionMask(int round) const;
    void SetMissionMask(int round, std::uint64_t mask);
    /// For tools; nothing in the game clears the claims of a whole occurrence.
    void ClearAllMissionMasks() { MissionMasks.fill(0); }

    bool operator==(const GrowthContentSaveData&) const = default;
};

/// All occurrences share one text: entries "KEY|round|baseline|progress|REWARDS|NOTIFIED|n|M0,M1,...;" with hexadecimal
/// keys and masks of 16 digits.
namespace GrowthContentText {

inline constexpr std::string_view Key = "Velmora.Growth.ContentProgressV2";
/// One entry of a single occurrence: "KEY|round|baseline|progress|MASK|rewardClaimed|completionShown".
inline constexpr std::string_view LegacyKey = "Velmora.Growth.ContentProgressV1";

/// 0 for counts up to 0, else at most 16.
int ClampRoundCount(int count);
GrowthContentSaveData CreateDefault(std::uint64_t key, int roundCount, int baselineAbsolute);
/// This and the one below take a key apart, for tools and logs; nothing in the game calls them yet.
std::uint32_t DecodeStableId(std::uint64_t key);
int DecodeCycleIndex(std::uint64_t key);

/// Reads the entry at `position` and moves past it; false at the end or at an entry that cannot be read.
bool TryReadEntry(std::string_view text, std::size_t& position, GrowthContentSaveData& entry);
void AppendEntry(std::string& text, const GrowthContentSaveData& entry);

/// The first entry with that key before any that cannot be read.
std::optional<GrowthContentSaveData> Find(std::string_view text, std::uint64_t key);
/// Replaces the entry of its key in place, or appends it; drops entries whose keys are not active, unless no key is.
std::string Upsert(std::string_view text, const GrowthContentSaveData& entry, std::span<const std::uint64_t> active);
/// Keeps only the active keys; with none, nothing.
std::string Prune(std::string_view text, std::span<const std::uint64_t> active);
std::string Remove(std::string_view text, std::uint64_t key);
/// The legacy entry when it is that occurrence's, fitted to `roundCount` rounds.
std::optional<GrowthContentSaveData> MigrateLegacy(std::string_view text, std::uint64_t key, int roundCount);

}  // namespace GrowthContentText

}  // namespace qs
