#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/base/json_record.h"
#include "engine/base/math.h"
#include "game/core/currency/currency_type.h"
#include "game/core/time/race_event_window.h"
#include "game/social/client/player/board_player.h"

namespace qs {

/// A race named by its stable id; null for none.
QS_DECLARE_JSON_CONVERTER(RaceEventConfigId);

struct LeaderboardCurrencyReward {
    CurrencyType currencyType{};
    /// 0 or less pays nothing.
    int quantity = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardCurrencyReward, (), (currencyType, quantity))

/// A band of ranks and what it pays. The ends may come in either order.
struct LeaderboardRewardTier {
    int rankFrom = 0;
    int rankTo = 0;
    /// The mark of the band on the rows of the first three places.
    Color tierColor;
    std::vector<LeaderboardCurrencyReward> rewards;

    bool ContainsRank(int rank) const;
    /// Whether some reward pays anything.
    bool HasGrantableRewards() const;
};
BOOST_DESCRIBE_STRUCT(LeaderboardRewardTier, (), (rankFrom, rankTo, tierColor, rewards))

/// A made-up row, as the board's fillers are.
struct TestPlayerData {
    std::string playerName = "Test Player";
    std::string country = "US";
    int eraIndex = 0;
    int prestigeLevel = 0;
    int anvilLevel = 0;
    bool useOverrideScore = false;
    int overrideScore = 0;
};

/// The race's leaderboard: assets/data/leaderboard.json. The weights are a wire format shared by every client: the
/// backend keeps the sum of what each sends, and every board is decoded with them.
struct LeaderboardConfig {
    static constexpr const char* Asset = "data/leaderboard.json";

    /// The tournament when the game's configuration names none.
    int leaderboardId = 0;
    /// Seconds between two fetches of the board; 0 or less fetches only on demand.
    float refreshInterval = 30;
    /// Ranked rows handed to listeners; below 1 counts as 1.
    int maxVisiblePlayers = 1000;
    /// The race it follows; with none the board is always on.
    RaceEventConfigId linkedRaceEventConfig;
    bool grantRewardsAutomaticallyOnEventEnd = true;
    int scoreMultiplierEra = 1000000;
    int scoreMultiplierPrestige = 1000;
    int scoreMultiplierAnvil = 1;
    /// In priority order; records hold their places, so the order is kept.
    std::vector<LeaderboardRewardTier> rewardTiers;

    /// The first tier that holds the rank, or null.
    const LeaderboardRewardTier* GetRewardForRank(int rank) const;
    /// Its place in `rewardTiers`, or -1.
    int TierIndexForRank(int rank) const;
    /// Each currency of every tier once, in tier and then reward order.
    std::vector<CurrencyType> RewardCurrencies() const;
};
BOOST_DESCRIBE_STRUCT(LeaderboardConfig, (),
                      (leaderboardId, refreshInterval, maxVisiblePlayers, linkedRaceEventConfig,
                       grantRewardsAutomaticallyOnEventEnd, scoreMultiplierEra, scoreMultiplierPrestige,
                       scoreMultiplierAnvil, rewardTiers))

/// The loaded leaderboard, as the one row of a table.
std::span<const LeaderboardConfig> LeaderboardConfigs();

struct RaceProgress {
    int eraIndex = 0;
    int prestigeLevel = 0;
    int anvilLevel = 0;
    bool operator==(const RaceProgress&) const = default;
};

/// Packs era, prestige and anvil into one score, era weighing most.
namespace LeaderboardScoreEncoder {

constexpr int ExpectedMaxPrestigeLevel = 999;

/// Negative levels count 0, weights below 2 count 1; clamped to the range of an int.
int EncodeScore(RaceProgress progress, int eraMultiplier, int prestigeMultiplier, int anvilMultiplier);
int EncodeScore(RaceProgress progress, const LeaderboardConfig* config);
RaceProgress DecodeScore(int score, int eraMultiplier, int prestigeMultiplier, int anvilMultiplier);
RaceProgress DecodeScore(int score, const LeaderboardConfig* config);
/// Whether the weights keep the three parts apart up to that anvil level.
/// A check for the tables; tests run it, nothing in the game does.
bool HasStrictOrdering(const LeaderboardConfig* config, int maxAnvilLevel);

}  // namespace LeaderboardScoreEncoder

/// The score of a made-up row.
int ResolveScore(const TestPlayerData& player, const LeaderboardConfig* config);

/// One ranked row of the board; handed out only as copies.
struct LeaderboardPlayerEntry {
    social::BoardPlayer boardPlayer;
    int rank = 0;
    int eraIndex = 0;
    int prestigeLevel = 0;
    int anvilLevel = 0;
    bool isLocalPlayer = false;
    bool isTestPlayer = false;
    /// The place of its tier in the configuration, or -1.
    int rewardTierIndex = -1;

    bool hasResolvedRewardTier() const { return rewardTierIndex >= 0; }
    int Score() const { return boardPlayer.score; }
    std::string PlayerName() const { return boardPlayer.playerName.value_or(""); }
    std::string Country() const { return boardPlayer.country.value_or(""); }
    std::string SocialId() const { return boardPlayer.socialId.value_or(""); }
};

/// Copies of the usable rows: no negative scores, and of several rows of one social id the best one, where the first
/// stood. Rows without an id all stay.
std::vector<social::BoardPlayer> PrepareRankedRealBoardPlayers(const std::vector<social::BoardPlayer>& rows);
/// Replaces the first row of the local player's id with `local`, or appends it.
void IncludeLocalPlayer(std::vector<social::BoardPlayer>& rows, const social::BoardPlayer& local);
/// Score descending, real rows first, then names ignoring case; stable.
void SortEntries(std::vector<LeaderboardPlayerEntry>& entries);

/// Cuts the bucket of the local player out of a sorted list: without one, or with no more rows than fit, it is whole.
std::vector<LeaderboardPlayerEntry> CutBucket(std::vector<LeaderboardPlayerEntry> sorted, int bucketSize);

/// A reward noted for a cycle: "<stable id>|<cycle>|<tier>".
struct RaceRewardRecord {
    std::uint32_t stableId = 0;
    int cycleIndex = 0;
    int tierIndex = 0;

    std::string Format() const;
    /// None for anything but three numbers in range.
    static std::optional<RaceRewardRecord> Parse(const std::string& text);
    bool operator==(const RaceRewardRecord&) const = default;
};

/// The stored marker of a cycle whose reward is settled.
std::string RewardClaimKey(std::uint32_t stableId, int cycleIndex);

/// How far the claim of a cycle's pending reward has come. Kept until the reward is settled, it tells what became of a
/// result that the server stops listing: a claim that went out was taken, and a result never claimed has lapsed.
enum class RewardClaimStage {
    /// The server has not been seen to list the result.
    None = 0,
    /// Listed, and not yet claimed.
    Listed = 1,
    /// A claim has gone out; its answer may have been lost.
    Sent = 2,
};

/// Where a cycle's claim stage is stored.
std::string RewardClaimStageKey(std::uint32_t stableId, int cycleIndex);

/// What the server has answered to a claim of the result.
enum class RewardClaimAnswer {
    /// Nothing: no claim has gone out yet, or its answer never came.
    None,
    /// It took the claim.
    Taken,
    /// It says in its own words that nothing is left to claim.
    Gone,
    /// Any other failure, which changes nothing on the server.
    Failed,
};

/// What becomes of a pending reward.
enum class RewardClaimStep {
    /// It is claimed: offered in the popup, whose tap sends the claim.
    Claim,
    /// It stays pending, and nothing is paid now.
    Keep,
    /// The stored reward is paid, once, and settled.
    Pay,
    /// It is settled unpaid, and the player is told.
    End,
};

/// The claim of a pending reward. `stage` is the stored one when the answered claim went out, else the stored one
/// now; `listed` is whether the server's results list the result. A result that the server stops listing was taken by
/// a claim that went out and has lapsed if none did; a claim refused as gone after an earlier one went out was refused
/// because the server took that one.
RewardClaimStep ClaimStepFor(RewardClaimStage stage, bool listed, RewardClaimAnswer answer);

/// The rows of a recycled list that have row objects: those in view, and `buffer` more beyond each edge.
struct VisibleRows {
    /// -1 for none.
    int first = -1;
    int last = -1;

    bool Contains(int index) const { return first >= 0 && first <= index && index <= last; }
    bool operator==(const VisibleRows&) const = default;
};

/// `scrollOffset` grows as the list is scrolled down; none without rows.
VisibleRows VisibleRowRange(float viewHeight, float scrollOffset, float cellHeight, int buffer, int rowCount);

/// How far below the view's top the pinned row of the player lies: over their own row while it is in view, else at
/// the edge that it left by.
float PinnedRowOffset(int localIndex, float cellHeight, float scrollOffset, float viewHeight, float pinnedHeight);

/// The background of a row among `colorCount` colours: the first three places, then the player's row, then any
/// other; a place beyond the colours takes the last. -1 without colours.
int RankColorIndex(int rank, bool isLocalPlayer, int colorCount);

/// "Era / Prestige / Anvil" of a row, on three lines; era and anvil count from 1.
std::string ProgressionText(int eraIndex, int prestigeLevel, int anvilLevel);

/// A social id as a card shows it: its first 12 characters and "..." when it is longer.
std::string ShortSocialId(const std::optional<std::string>& id);

/// The avatar and frame of a picture text "<avatar>-<frame>"; unreadable parts are 0.
struct ProfilePicture {
    static constexpr const char* Default = "0-0";

    int avatarId = 0;
    int frameId = 0;

    static ProfilePicture Parse(const std::optional<std::string>& text);
    std::string Format() const;
    bool operator==(const ProfilePicture&) const = default;
};

}  // namespace qs
