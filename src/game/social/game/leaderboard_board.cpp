/*
 * Turns the rows fetched from the tournament backend into the ranked board that listeners show. A
 * fetch replaces the raw rows, the local player's own row is merged into them, and a rebuild
 * decodes, sorts, cuts, fills and ranks them. The raw rows outlive a rebuild, so the board can be
 * built again without a new fetch. The full ranking serves the look-up of the local player, while
 * its top part goes to the listeners.
 */
#include "game/social/game/leader_board_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/social/client/player/player.h"
#include "game/social/game/leaderboard_progress.h"
#include "game/social/game/social_manager.h"
#include "game/social/game/tournament_backend_manager.h"

namespace qs {
namespace {

using social::BoardPlayer;

constexpr std::array<const char*, 10> RandomCountries = {"US", "TR", "DE", "FR", "GB", "JP", "BR", "CA", "AU", "KR"};
constexpr std::array<const char*, 10> RandomNames = {"Nova", "Forge", "Atlas", "Rook", "Mira",
                                                     "Rex",  "Ember", "Luna",  "Kite", "Orion"};
constexpr int FillerAttempts = 12;

std::optional<std::string> CurrentSocialId() {
    const auto bridge = SocialManager::Instance();
    if (!bridge || !bridge->CurrentPlayer || !bridge->CurrentPlayer->HasSocialId()) return std::nullopt;
    return bridge->CurrentPlayer->socialId;
}

// A missing, an empty and an all-space text count alike, as `all_of` holds for an empty range. The
// lambda takes `unsigned char` because `isspace` is undefined for the negative values that
// non-ASCII bytes can have as plain `char`.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::ranges::all_of(*text, [](unsigned char c) { return std::isspace(c) != 0; });
}

LeaderboardPlayerEntry EntryFromBoardPlayer(const BoardPlayer& row, const LeaderboardConfig& config,
                                            const std::optional<std::string>& localId) {
    LeaderboardPlayerEntry entry;
    entry.boardPlayer = row.Clone();
    if (IsBlank(entry.boardPlayer.playerName)) entry.boardPlayer.playerName = "Unknown";
    if (IsBlank(entry.boardPlayer.country)) entry.boardPlayer.country = "??";
    // The row carries its progress packed in the score, so era, prestige and anvil level are
    // decoded from it.
    const RaceProgress progress = LeaderboardScoreEncoder::DecodeScore(row.score, &config);
    entry.eraIndex = progress.eraIndex;
    entry.prestigeLevel = progress.prestigeLevel;
    entry.anvilLevel = progress.anvilLevel;
    // Without a local id no row is marked, so an absent id cannot match a row that lacks one too.
    entry.isLocalPlayer = localId && row.socialId == localId;
    return entry;
}

}  // namespace

// The board

void LeaderBoardManager::RefreshLeaderboard() {
    if (!EnsureLeaderboardReady()) return;
    // The second callback brings no rows: it merges the player into those of the last fetch again
    // and rebuilds from them.
    TournamentBackendManager::Instance()->TryGetBoard({this, &LeaderBoardManager::HandleTournamentBoardFetched},
                                                      {this, [this] {
                                                           EnsureLocalPlayerIncluded();
                                                           RebuildProcessedEntries();
                                                       }});
}

void LeaderBoardManager::HandleTournamentBoardFetched(const social::BoardRows& rows) {
    _lastFetchedRealBoardPlayers.clear();
    for (const BoardPlayer& row : rows) _lastFetchedRealBoardPlayers.push_back(row.Clone());
    // The merge comes before the rebuild, which reads the raw rows and would otherwise rank a
    // board without the player's latest row.
    EnsureLocalPlayerIncluded();
    RebuildProcessedEntries();
    if (_isInitialized) _hasBoardThisSession = true;
    SendPendingScore();
}

void LeaderBoardManager::EnsureLocalPlayerIncluded() {
    const auto backend = TournamentBackendManager::Instance();
    std::optional<BoardPlayer> local;
    if (!backend || !backend->TryGetLocalBoardPlayer(local) || IsBlank(local->socialId)) return;
    // The larger value wins, so a backend row that lags behind cannot lower it: 900 submitted and
    // 700 on the row stays 900.
    _lastSubmittedScore = std::max(_lastSubmittedScore, local->score);
    IncludeLocalPlayer(_lastFetchedRealBoardPlayers, *local);
}

void LeaderBoardManager::RebuildProcessedEntries() {
    _allRankedPlayers.clear();
    _visibleRankedPlayers.clear();
    const LeaderboardConfig& config = Config();
    const auto localId = CurrentSocialId();
    std::vector<LeaderboardPlayerEntry> entries;
    for (const BoardPlayer& row : PrepareRankedRealBoardPlayers(_lastFetchedRealBoardPlayers)) {
        entries.push_back(EntryFromBoardPlayer(row, config, localId));
    }
    // Sorting comes before the cut, and ranks are given after the filling, so that fillers take up
    // ranks like real players.
    SortEntries(entries);
    if (const auto backend = TournamentBackendManager::Instance()) {
        if (const auto bucketSize = backend->ClientBucketSize()) {
            entries = CutBucket(std::move(entries), *bucketSize);
            if (backend->IsClientBucketAutoFillEnabled() && std::ssize(entries) < *bucketSize) {
                entries = AutoFillBucket(std::move(entries), *bucketSize);
            }
        }
    }
    // Ranks are positions counted from 1, so two entries with equal scores still get different
    // ranks and may fall into different tiers.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].rank = static_cast<int>(i) + 1;
        entries[i].rewardTierIndex = config.TierIndexForRank(entries[i].rank);
    }
    _allRankedPlayers = std::move(entries);
    // With 150 ranked and a limit of 100, 100 are visible. A limit of zero or less counts as 1; a
    // negative one cast to `size_t` would otherwise become huge and show the whole board.
    const auto visible =
        std::min(_allRankedPlayers.size(), static_cast<std::size_t>(std::max(1, config.maxVisiblePlayers)));
    _visibleRankedPlayers.assign(_allRankedPlayers.begin(),
                                 _allRankedPlayers.begin() + static_cast<std::ptrdiff_t>(visible));
    // Looks the player up in `_allRankedPlayers`, so it has to follow the move above.
    StoreRaceEndRewardCandidateForLocalPlayer();
    NotifyLeaderboardUpdated();
}

// Adds made-up entries until the bucket is full: 7 entries in a bucket of 10 ask for 3 fillers.
// Fillers live in the returned bucket alone and are not added to the fetched rows.
std::vector<LeaderboardPlayerEntry> LeaderBoardManager::AutoFillBucket(std::vector<LeaderboardPlayerEntry> bucket,
                                                                       int bucketSize) {
    const int missing = bucketSize - static_cast<int>(bucket.size());
    for (int filler = 0; filler < missing; ++filler) {
        // A draw whose score is not positive is thrown away. A filler that fails all 12 draws is
        // left out, so the bucket can stay short.
        for (int attempt = 0; attempt < FillerAttempts; ++attempt) {
            const TestPlayerData player = CreateRandomTestPlayer(filler + attempt);
            const int score = ResolveScore(player, &Config());
            if (score <= 0) continue;
            LeaderboardPlayerEntry& entry = bucket.emplace_back();
            entry.boardPlayer.playerName = player.playerName;
            entry.boardPlayer.country = player.country;
            // The id uses the filler's number alone, which keeps it unique in the bucket; the
            // number in the name also counts attempts and can repeat.
            entry.boardPlayer.socialId = fmt::format("bucket-filler-{}", filler);
            entry.boardPlayer.profilePicture = "";
            entry.boardPlayer.score = score;
            entry.eraIndex = player.eraIndex;
            entry.prestigeLevel = player.prestigeLevel;
            entry.anvilLevel = player.anvilLevel;
            entry.isTestPlayer = true;
            break;
        }
    }
    // The fillers were appended at the end, whatever their scores, and have to be sorted in among
    // the real entries.
    SortEntries(bucket);
    return bucket;
}

// `seed` does not seed the random draws; it just numbers the name, so seed 2 gives a name ending
// in 3.
TestPlayerData LeaderBoardManager::CreateRandomTestPlayer(int seed) const {
    const auto progress = TryGetCurrentProgress();
    // Used when no active era count is known: a player at era index 3 gives 5, and no progress
    // gives 2.
    const int eraFallback = progress ? progress->eraIndex + 2 : 2;
    const int eraCount = GetActiveEraCount() > 0 ? GetActiveEraCount() : eraFallback;
    const auto prestige = PrestigeManager::Instance();
    TestPlayerData player;
    player.playerName = fmt::format("{} {}", Random::Pick(RandomNames), seed + 1);
    player.country = Random::Pick(RandomCountries);
    player.eraIndex = Random::Range(0, std::max(1, eraCount));
    // The bound grows with the local player's own prestige when that is above the expected
    // maximum.
    player.prestigeLevel = Random::Range(
        0, std::max(LeaderboardScoreEncoder::ExpectedMaxPrestigeLevel, prestige ? prestige->prestigeLevel : 0) + 1);
    player.anvilLevel = Random::Range(0, std::max(0, ExpectedMaxAnvilLevel()) + 1);
    return player;
}

// The board event goes out on every rebuild, the rank event just when the rank differs from the
// last one reported. A player who drops off the board counts as rank -1, and listeners then get an
// empty entry.
void LeaderBoardManager::NotifyLeaderboardUpdated() {
    const auto local = GetLocalPlayerEntry();
    const int rank = local ? local->rank : -1;
    OnLeaderboardUpdated.Invoke(_visibleRankedPlayers);
    if (rank == _lastKnownLocalRank) return;
    // Stored before the event, so that a listener who causes another rebuild is compared with the
    // new rank.
    _lastKnownLocalRank = rank;
    OnLocalPlayerRankChanged.Invoke(local);
}

std::vector<LeaderboardPlayerEntry> LeaderBoardManager::GetRankedPlayers() const { return _visibleRankedPlayers; }

// Searches the full ranking, so a player below the visible part is still found with the true rank.
std::optional<LeaderboardPlayerEntry> LeaderBoardManager::GetLocalPlayerEntry() const {
    const auto local = std::ranges::find_if(_allRankedPlayers, &LeaderboardPlayerEntry::isLocalPlayer);
    if (local == _allRankedPlayers.end()) return std::nullopt;
    return *local;
}

int LeaderBoardManager::GetLocalPlayerRank() const {
    const auto local = GetLocalPlayerEntry();
    return local ? local->rank : -1;
}

}  // namespace qs
