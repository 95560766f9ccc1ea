/*
 * Turns the mission progress of growth occurrences into text and back, without touching storage
 * itself. TryReadEntry and AppendEntry are the two ends of the format; Scan walks a text with the
 * first, and Find, Upsert, Prune and Remove are built on it. The rewriting functions build a new
 * string, so whatever Scan does not reach is absent from their result. MigrateLegacy parses the
 * older one-entry layout on its own and fits it into the same struct.
 */
#include "game/events/growth/growth_content_save.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/events/growth/growth_schedule.h"

namespace qs {

// Rounds outside 0 to 15 read as no mission claimed, so callers need no bounds check of their own.
std::uint64_t GrowthContentSaveData::GetMissionMask(int round) const {
    return round >= 0 && round < MaxRoundsSaved ? MissionMasks[round] : 0;
}

// A round outside 0 to 15 is ignored; MigrateLegacy leans on this when its round index has no cap.
void GrowthContentSaveData::SetMissionMask(int round, std::uint64_t mask) {
    if (round >= 0 && round < MaxRoundsSaved) MissionMasks[round] = mask;
}

namespace GrowthContentText {
namespace {

bool IsSeparator(char character) {
    return character == '\t' || character == '\n' || character == '\r' || character == ' ' || character == ';';
}

// Takes exactly 16 digits, the highest first: a 1 followed by an A gives 1 * 16 + 10 = 26.
// Position and value change only on success. The subtraction is unsigned, so the position must not
// lie past the end of the text.
bool ReadHex16(std::string_view text, std::size_t& position, std::uint64_t& value) {
    if (text.size() - position < 16) return false;
    std::uint64_t read = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        const int nibble = detail::HexNibble(text[position + i]);
        if (nibble < 0) return false;
        read = read << 4 | static_cast<std::uint64_t>(nibble);
    }
    value = read;
    position += 16;
    return true;
}

bool Expect(std::string_view text, std::size_t& position, char character) {
    if (position >= text.size() || text[position] != character) return false;
    ++position;
    return true;
}

bool IsActive(std::span<const std::uint64_t> active, std::uint64_t key) {
    return std::ranges::find(active, key) != active.end();
}

/// Each entry before the first that cannot be read, and the position after the ';' that follows it.
template <class Visit>
void Scan(std::string_view text, Visit visit) {
    std::size_t position = 0;
    GrowthContentSaveData entry;
    // One entry object serves the whole walk, as each successful read overwrites it completely; a
    // visitor must copy what it wants to keep.
    while (TryReadEntry(text, position, entry)) {
        visit(entry);
        if (position < text.size() && text[position] == ';') ++position;
    }
}

// Kept entries are formatted anew rather than copied as text.
std::string Keep(std::string_view text, auto keep) {
    std::string kept;
    Scan(text, [&](const GrowthContentSaveData& entry) {
        if (keep(entry)) AppendEntry(kept, entry);
    });
    return kept;
}

}  // namespace

int ClampRoundCount(int count) { return count <= 0 ? 0 : std::min(count, GrowthContentSaveData::MaxRoundsSaved); }

GrowthContentSaveData CreateDefault(std::uint64_t key, int roundCount, int baselineAbsolute) {
    return {.InstanceKey = key,
            .BaselineAbsolute = std::max(0, baselineAbsolute),
            .SavedRoundCount = ClampRoundCount(roundCount)};
}

// Key 0000000700000002 is stable id 7, cycle 2.
std::uint32_t DecodeStableId(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }

// The low half is taken as signed, so FFFFFFFF gives cycle -1.
int DecodeCycleIndex(std::uint64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key)); }

// Parses into locals and hands them over only at the end, so a failure leaves both position and
// entry as they were. The closing ';' is not consumed; Scan steps over it, or the next call skips
// it as a separator.
bool TryReadEntry(std::string_view text, std::size_t& position, GrowthContentSaveData& entry) {
    std::size_t at = position;
    while (at < text.size() && IsSeparator(text[at])) ++at;
    GrowthContentSaveData read;
    int saved = 0;
    if (!ReadHex16(text, at, read.InstanceKey) || !Expect(text, at, '|') ||
        !detail::ReadDecimal(text, at, read.RoundIndex) || !Expect(text, at, '|') ||
        !detail::ReadDecimal(text, at, read.BaselineAbsolute) || !Expect(text, at, '|') ||
        !detail::ReadDecimal(text, at, read.Progress) || !Expect(text, at, '|') ||
        !ReadHex16(text, at, read.RoundRewardClaimedMask) || !Expect(text, at, '|') ||
        !ReadHex16(text, at, read.RoundCompleteNotifiedMask) || !Expect(text, at, '|') ||
        !detail::ReadDecimal(text, at, saved) || !Expect(text, at, '|')) {
        return false;
    }
    // Clamped before it bounds the loop, because the masks live in an array of 16.
    read.SavedRoundCount = std::clamp(saved, 0, GrowthContentSaveData::MaxRoundsSaved);
    for (int round = 0; round < read.SavedRoundCount; ++round) {
        // Each mask is tried from a copy of the position, so a list shorter than its count still
        // gives a valid entry: with a count of 3 and two masks, round 2 stays at 0 and the
        // position rests behind the second mask.
        std::size_t next = at;
        if (round > 0 && !Expect(text, next, ',')) break;
        if (!ReadHex16(text, next, read.MissionMasks[round])) break;
        at = next;
    }
    entry = read;
    position = at;
    return true;
}

void AppendEntry(std::string& text, const GrowthContentSaveData& entry) {
    const int saved = std::clamp(entry.SavedRoundCount, 0, GrowthContentSaveData::MaxRoundsSaved);
    fmt::format_to(std::back_inserter(text), "{:016X}|{}|{}|{}|{:016X}|{:016X}|{}|", entry.InstanceKey,
                   entry.RoundIndex, entry.BaselineAbsolute, entry.Progress, entry.RoundRewardClaimedMask,
                   entry.RoundCompleteNotifiedMask, saved);
    // The comma goes before each mask but the first, as TryReadEntry expects. With a count of 0
    // the entry simply ends in "|;".
    for (int round = 0; round < saved; ++round) {
        fmt::format_to(std::back_inserter(text), "{}{:016X}", round > 0 ? "," : "", entry.MissionMasks[round]);
    }
    text += ';';
}

std::optional<GrowthContentSaveData> Find(std::string_view text, std::uint64_t key) {
    std::optional<GrowthContentSaveData> found;
    Scan(text, [&](const GrowthContentSaveData& entry) {
        // Scan has no early exit, so the test of found is what lets the first of several equal
        // keys win.
        if (!found && entry.InstanceKey == key) found = entry;
    });
    return found;
}

std::string Upsert(std::string_view text, const GrowthContentSaveData& entry, std::span<const std::uint64_t> active) {
    bool replaced = false;
    std::string written;
    Scan(text, [&](const GrowthContentSaveData& stored) {
        // This also drops the stored entry of the key being written when that key is inactive; the
        // new entry is then appended at the end.
        if (!active.empty() && !IsActive(active, stored.InstanceKey)) return;
        const bool same = stored.InstanceKey == entry.InstanceKey;
        // Every stored duplicate of the key is replaced, so none keeps older values.
        AppendEntry(written, same ? entry : stored);
        replaced = replaced || same;
    });
    if (!replaced) AppendEntry(written, entry);
    return written;
}

std::string Prune(std::string_view text, std::span<const std::uint64_t> active) {
    if (active.empty()) return {};
    return Keep(text, [&](const GrowthContentSaveData& entry) { return IsActive(active, entry.InstanceKey); });
}

std::string Remove(std::string_view text, std::uint64_t key) {
    return Keep(text, [&](const GrowthContentSaveData& entry) { return entry.InstanceKey != key; });
}

std::optional<GrowthContentSaveData> MigrateLegacy(std::string_view text, std::uint64_t key, int roundCount) {
    std::size_t at = 0;
    std::uint64_t storedKey = 0, missions = 0;
    int round = 0, baseline = 0, progress = 0, rewardClaimed = 0, shown = 0;
    // The key is compared before the other fields are read, so a text left by another occurrence
    // yields nothing.
    if (!ReadHex16(text, at, storedKey) || storedKey != key || !Expect(text, at, '|') ||
        !detail::ReadDecimal(text, at, round) || !Expect(text, at, '|') || !detail::ReadDecimal(text, at, baseline) ||
        !Expect(text, at, '|') || !detail::ReadDecimal(text, at, progress) || !Expect(text, at, '|') ||
        !ReadHex16(text, at, missions) || !Expect(text, at, '|') || !detail::ReadDecimal(text, at, rewardClaimed) ||
        !Expect(text, at, '|') || !detail::ReadDecimal(text, at, shown)) {
        return std::nullopt;
    }
    const int saved = ClampRoundCount(roundCount);
    GrowthContentSaveData entry{.InstanceKey = key,
                                .RoundIndex = std::max(0, round),
                                .BaselineAbsolute = std::max(0, baseline),
                                .Progress = std::max(0, progress),
                                .SavedRoundCount = saved};
    // With 3 rounds, a stored round 5 becomes 2, and the bits and mission mask below are then
    // filed under round 2. With 0 rounds the index stays as read.
    if (saved > 0) entry.RoundIndex = std::min(entry.RoundIndex, saved - 1);
    // Without rounds the index has no upper limit, and shifting a 64-bit value by 64 or more is
    // undefined.
    if (entry.RoundIndex <= 63) {
        const std::uint64_t bit = std::uint64_t{1} << entry.RoundIndex;
        if (rewardClaimed != 0) entry.RoundRewardClaimedMask |= bit;
        if (shown != 0) entry.RoundCompleteNotifiedMask |= bit;
    }
    entry.SetMissionMask(entry.RoundIndex, missions);
    return entry;
}

}  // namespace GrowthContentText
}  // namespace qs
