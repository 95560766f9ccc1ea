/*
 * Holds the leaderboard's rules as free functions and small value types, apart from the widgets
 * that show the results. Progress is packed into a single integer score and unpacked again with
 * the weights of a config or with defaults. Board rows are deduplicated, joined by the local
 * player, sorted and cut to a bucket; the cut relies on the sorted order. Other parts decide the
 * next step of a reward claim, turn records and picture ids into text and back, and work out which
 * rows are in view.
 */
#include "game/social/game/leaderboard_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "game/core/asset_kinds.h"
#include "services/local_backend/rival_table.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::Record<LeaderboardConfig>(LeaderboardConfig::Asset),
                                AssetKind::Record<backend::RivalTable>(backend::RivalTablePath)};

namespace {

// Used when no config is given. Era 2, prestige 3 and anvil 4 then make 2 * 1000000 + 3 * 1000 + 4
// = 2003004.
constexpr int DefaultEraWeight = 1000000;
constexpr int DefaultPrestigeWeight = 1000;
constexpr int DefaultAnvilWeight = 1;

// Raises zero and negative weights to 1, which also keeps DecodeScore from dividing by zero.
int Weight(int weight) { return weight < 2 ? 1 : weight; }

/// Ordinal order of the texts with ASCII letters folded.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    // The unsigned char parameters matter: std::tolower is undefined for negative values other
    // than EOF, which bytes of non-ASCII names could give.
    return std::ranges::lexicographical_compare(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::ranges::all_of(*text, [](unsigned char c) { return std::isspace(c) != 0; });
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x", an empty text, a leading space or plus sign, and a
    // value too large for T all give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

void JsonConverter<RaceEventConfigId>::Read(const Json& json, RaceEventConfigId& out, JsonStyle style) {
    if (json.IsNull()) {
        out = {};
        return;
    }
    out = RaceEventConfigId(FromJson<std::uint32_t>(json, style));
}

Json JsonConverter<RaceEventConfigId>::Write(const RaceEventConfigId& value, JsonStyle) {
    // An empty id is written as null, which Read turns back into an empty id. The 64-bit type
    // keeps ids above the int range positive.
    return value ? Json(static_cast<std::int64_t>(value.StableId())) : Json();
}

bool LeaderboardRewardTier::ContainsRank(int rank) const {
    // The bounds may come in either order: a tier from 10 to 4 still contains rank 7. Ranks of 0
    // or less belong to no tier.
    return rank > 0 && std::min(rankFrom, rankTo) <= rank && rank <= std::max(rankFrom, rankTo);
}

bool LeaderboardRewardTier::HasGrantableRewards() const {
    return std::ranges::any_of(rewards, [](const LeaderboardCurrencyReward& reward) { return reward.quantity > 0; });
}

// Null if no tier covers the rank. The pointer leads into rewardTiers and dies with any change
// that reallocates it.
const LeaderboardRewardTier* LeaderboardConfig::GetRewardForRank(int rank) const {
    const int index = TierIndexForRank(rank);
    return index < 0 ? nullptr : &rewardTiers[static_cast<std::size_t>(index)];
}

int LeaderboardConfig::TierIndexForRank(int rank) const {
    // Where tiers overlap, the first in config order wins.
    const auto tier = std::ranges::find_if(rewardTiers, [rank](const auto& tier) { return tier.ContainsRank(rank); });
    return tier == rewardTiers.end() ? -1 : static_cast<int>(tier - rewardTiers.begin());
}

std::vector<CurrencyType> LeaderboardConfig::RewardCurrencies() const {
    std::vector<CurrencyType> types;
    for (const LeaderboardRewardTier& tier : rewardTiers) {
        for (const LeaderboardCurrencyReward& reward : tier.rewards) {
            // Keeps each currency once, in the order of first appearance.
            if (std::ranges::find(types, reward.currencyType) == types.end()) types.push_back(reward.currencyType);
        }
    }
    return types;
}

std::span<const LeaderboardConfig> LeaderboardConfigs() {
    // A span of one over the loaded asset itself, not a copy.
    return {&LoadAsset<LeaderboardConfig>(LeaderboardConfig::Asset), 1};
}

namespace LeaderboardScoreEncoder {

int EncodeScore(RaceProgress progress, int eraMultiplier, int prestigeMultiplier, int anvilMultiplier) {
    // Summed in 64 bits because an int overflows early: era 3000 at the default weight is
    // 3000000000, which the clamp below turns into the largest int. Negative parts count as 0.
    const std::int64_t score = std::int64_t{std::max(0, progress.eraIndex)} * Weight(eraMultiplier) +
                               std::int64_t{std::max(0, progress.prestigeLevel)} * Weight(prestigeMultiplier) +
                               std::int64_t{std::max(0, progress.anvilLevel)} * Weight(anvilMultiplier);
    return static_cast<int>(std::clamp<std::int64_t>(score, 0, std::numeric_limits<int>::max()));
}

int EncodeScore(RaceProgress progress, const LeaderboardConfig* config) {
    return config ? EncodeScore(progress, config->scoreMultiplierEra, config->scoreMultiplierPrestige,
                                config->scoreMultiplierAnvil)
                  : EncodeScore(progress, DefaultEraWeight, DefaultPrestigeWeight, DefaultAnvilWeight);
}

// Undoes EncodeScore only while each lower part stays below the next weight and the score was not
// clamped. With the defaults, 2003004 gives era 2, rest 3004, prestige 3, anvil 4; but prestige
// 1200 encodes to 1200000 and comes back as era 1, prestige 200.
RaceProgress DecodeScore(int score, int eraMultiplier, int prestigeMultiplier, int anvilMultiplier) {
    score = std::max(0, score);
    const int era = Weight(eraMultiplier), prestige = Weight(prestigeMultiplier), anvil = Weight(anvilMultiplier);
    const int rest = score - score / era * era;
    return {score / era, rest / prestige, (rest - rest / prestige * prestige) / anvil};
}

RaceProgress DecodeScore(int score, const LeaderboardConfig* config) {
    return config ? DecodeScore(score, config->scoreMultiplierEra, config->scoreMultiplierPrestige,
                                config->scoreMultiplierAnvil)
                  : DecodeScore(score, DefaultEraWeight, DefaultPrestigeWeight, DefaultAnvilWeight);
}

// Checks that a higher era or prestige can't be outscored by the parts below it. The full anvil
// span must be less than one prestige step: with weights 1 and 1000, a top level of 999 passes and
// 1000 fails. That span plus the highest expected prestige must likewise be less than one era
// step.
bool HasStrictOrdering(const LeaderboardConfig* config, int maxAnvilLevel) {
    if (!config) return true;
    const std::int64_t anvilSpan = std::int64_t{config->scoreMultiplierAnvil} * std::max(1, maxAnvilLevel);
    return anvilSpan < config->scoreMultiplierPrestige &&
           anvilSpan + std::int64_t{config->scoreMultiplierPrestige} * ExpectedMaxPrestigeLevel <
               config->scoreMultiplierEra;
}

}  // namespace LeaderboardScoreEncoder

int ResolveScore(const TestPlayerData& player, const LeaderboardConfig* config) {
    // An override replaces the encoded progress entirely; a negative one becomes 0.
    if (player.useOverrideScore) return std::max(0, player.overrideScore);
    return LeaderboardScoreEncoder::EncodeScore({player.eraIndex, player.prestigeLevel, player.anvilLevel}, config);
}

// Drops negative scores and leaves one row per social id. The result keeps first-seen order and is
// not sorted by score.
std::vector<social::BoardPlayer> PrepareRankedRealBoardPlayers(const std::vector<social::BoardPlayer>& rows) {
    std::vector<social::BoardPlayer> prepared;
    for (const social::BoardPlayer& row : rows) {
        if (row.score < 0) continue;
        // Rows without an id can't be matched to one another, so all of them stay.
        if (IsBlank(row.socialId)) {
            prepared.push_back(row.Clone());
            continue;
        }
        const auto kept = std::ranges::find(prepared, row.socialId, &social::BoardPlayer::socialId);
        if (kept == prepared.end()) {
            prepared.push_back(row.Clone());
            continue;
        }
        const bool named = !IsBlank(row.playerName), keptNamed = !IsBlank(kept->playerName);
        // The higher score wins. On equal scores a named row beats an unnamed one, and if both are
        // alike in that, a row with a country beats one without. A full tie keeps the earlier row.
        const bool better =
            row.score > kept->score ||
            (row.score == kept->score &&
             ((named && !keptNamed) || (named == keptNamed && !IsBlank(row.country) && IsBlank(kept->country))));
        if (better) *kept = row.Clone();
    }
    return prepared;
}

// The local row takes the place of the listed one without comparing scores, so it wins even when
// lower.
void IncludeLocalPlayer(std::vector<social::BoardPlayer>& rows, const social::BoardPlayer& local) {
    const auto own = std::ranges::find(rows, local.socialId, &social::BoardPlayer::socialId);
    if (own == rows.end()) {
        rows.push_back(local.Clone());
    } else {
        *own = local.Clone();
    }
}

void SortEntries(std::vector<LeaderboardPlayerEntry>& entries) {
    // Highest score first, then real players before test players, then by name. The stable sort
    // leaves full ties in their incoming order.
    std::ranges::stable_sort(entries, [](const LeaderboardPlayerEntry& a, const LeaderboardPlayerEntry& b) {
        if (a.Score() != b.Score()) return a.Score() > b.Score();
        if (a.isTestPlayer != b.isTestPlayer) return !a.isTestPlayer;
        return LessIgnoringCase(a.PlayerName(), b.PlayerName());
    });
}

// Cuts the list into consecutive buckets and returns the one with the local player. With size 20
// and the player at index 45, first is 45 / 20 * 20 = 40; of 50 entries, indices 40 to 49 come
// back. The input must already be sorted.
std::vector<LeaderboardPlayerEntry> CutBucket(std::vector<LeaderboardPlayerEntry> sorted, int bucketSize) {
    const auto size = static_cast<std::ptrdiff_t>(bucketSize < 3 ? 2 : bucketSize);
    if (std::ssize(sorted) <= size) return sorted;
    const auto local = std::ranges::find_if(sorted, &LeaderboardPlayerEntry::isLocalPlayer);
    // Without a local player there is no bucket to pick, so the full list is returned.
    if (local == sorted.end()) return sorted;
    const std::ptrdiff_t first = (local - sorted.begin()) / size * size;
    const std::ptrdiff_t last = std::min(first + size, std::ssize(sorted));
    return {sorted.begin() + first, sorted.begin() + last};
}

std::string RaceRewardRecord::Format() const { return fmt::format("{}|{}|{}", stableId, cycleIndex, tierIndex); }

std::optional<RaceRewardRecord> RaceRewardRecord::Parse(const std::string& text) {
    const std::size_t first = text.find('|');
    const std::size_t second = first == std::string::npos ? first : text.find('|', first + 1);
    // Exactly two bars are accepted; fewer or more make the record invalid.
    if (second == std::string::npos || text.find('|', second + 1) != std::string::npos) return std::nullopt;
    const std::string_view all(text);
    const auto stableId = ParseNumber<std::uint32_t>(all.substr(0, first));
    const auto cycle = ParseNumber<int>(all.substr(first + 1, second - first - 1));
    const auto tier = ParseNumber<int>(all.substr(second + 1));
    if (!stableId || !cycle || !tier || *cycle < 0 || *tier < 0) return std::nullopt;
    return RaceRewardRecord{*stableId, *cycle, *tier};
}

// The cycle is part of the key, so each cycle of the same event has its own claim. Values stored
// under one wording are not found under another.
std::string RewardClaimKey(std::uint32_t stableId, int cycleIndex) {
    return fmt::format("Velmora.Race.Leaderboard.RewardClaimed.{}.{}", stableId, cycleIndex);
}

std::string RewardClaimStageKey(std::uint32_t stableId, int cycleIndex) {
    return fmt::format("Velmora.Race.Leaderboard.RewardClaimStage.{}.{}", stableId, cycleIndex);
}

// Chooses the next step of a claim. The answer counts first, then whether the reward is listed,
// and only then the stored stage.
RewardClaimStep ClaimStepFor(RewardClaimStage stage, bool listed, RewardClaimAnswer answer) {
    using enum RewardClaimStep;
    switch (answer) {
        case RewardClaimAnswer::Taken: return Pay;
        // Gone pays only if a claim had been sent before; otherwise the claim ends without paying.
        case RewardClaimAnswer::Gone: return stage == RewardClaimStage::Sent ? Pay : End;
        case RewardClaimAnswer::Failed: return Keep;
        case RewardClaimAnswer::None: break;
    }
    // With no answer yet, a listed reward is claimed, even if the stage is already Sent.
    if (listed) return Claim;
    switch (stage) {
        // Sent and no longer listed is treated like Gone after Sent.
        case RewardClaimStage::Sent: return Pay;
        case RewardClaimStage::Listed: return End;
        // Never seen listed: the server may not have the result yet.
        case RewardClaimStage::None: return Keep;
    }
    return Keep;
}

// Reads "avatar-frame": "12-3" gives avatar 12 and frame 3, and "12" leaves the frame at its
// default. A part that isn't a number becomes 0 without spoiling the other, and text after a
// second dash is ignored.
ProfilePicture ProfilePicture::Parse(const std::optional<std::string>& text) {
    ProfilePicture picture;
    if (IsBlank(text)) return picture;
    const std::string_view all(*text);
    const std::size_t dash = all.find('-');
    picture.avatarId = ParseNumber<int>(all.substr(0, dash)).value_or(0);
    if (dash != std::string_view::npos) {
        const std::string_view rest = all.substr(dash + 1);
        picture.frameId = ParseNumber<int>(rest.substr(0, rest.find('-'))).value_or(0);
    }
    return picture;
}

std::string ProfilePicture::Format() const { return fmt::format("{}-{}", avatarId, frameId); }

// Both ends are inclusive, widened by buffer rows. With view 100, offset 50, cell 20, buffer 1 and
// 30 rows, first is floor(2.5) - 1 = 1 and last is ceil(7.5) + 1 = 9.
VisibleRows VisibleRowRange(float viewHeight, float scrollOffset, float cellHeight, int buffer, int rowCount) {
    if (rowCount <= 0 || cellHeight <= 0) return {};
    const int first = std::max(0, static_cast<int>(std::floor(scrollOffset / cellHeight)) - buffer);
    const int last =
        std::min(rowCount - 1, static_cast<int>(std::ceil((viewHeight + scrollOffset) / cellHeight)) + buffer);
    // Scrolled far past the end, first lies beyond the last row and nothing is visible.
    if (last < first) return {};
    return {first, last};
}

float PinnedRowOffset(int localIndex, float cellHeight, float scrollOffset, float viewHeight, float pinnedHeight) {
    // Follows the row's own place but stops at the view's edges: row 10 of height 20 at scroll 50
    // would sit at 150, and in a view of 100 with a pinned height of 20 it stops at 80. The inner
    // max keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(cellHeight * static_cast<float>(localIndex) - scrollOffset, 0.f,
                      std::max(0.f, viewHeight - pinnedHeight));
}

int RankColorIndex(int rank, bool isLocalPlayer, int colorCount) {
    if (colorCount <= 0) return -1;
    // A top-three place goes before the local player's colour. With fewer colours than needed the
    // last one is used: of three, rank 8 gets index 2.
    const int wanted = rank >= 1 && rank <= 3 ? rank - 1 : isLocalPlayer ? 3 : 4;
    return std::min(wanted, colorCount - 1);
}

std::string ProgressionText(int eraIndex, int prestigeLevel, int anvilLevel) {
    // Era and anvil count from 0 and are shown from 1, while prestige is shown as it is: 1, 0, 4
    // reads Era 2, Prestige 0, Anvil 5.
    return fmt::format("Era {}\nPrestige {}\nAnvil {}", eraIndex + 1, prestigeLevel, anvilLevel + 1);
}

std::string ShortSocialId(const std::optional<std::string>& id) {
    constexpr std::size_t Shown = 12;
    const std::string text = id.value_or("");
    // The limit counts bytes, and the dots come on top of it, so a 13-byte id turns into 15 bytes.
    return text.size() <= Shown ? text : text.substr(0, Shown) + "...";
}

}  // namespace qs
