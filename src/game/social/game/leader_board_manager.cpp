#include "game/social/game/leader_board_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "engine/async/wait.h"
#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/prefs.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/energy/energy_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "game/progression/anvil/anvil_button.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/social/client/player/player.h"
#include "game/social/game/social_manager.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/rewards/rewards_panel.h"

namespace qs {
namespace {

using social::BoardPlayer;
using Storage = GameplaySaveScopeStorage;

constexpr std::array<const char*, 10> RandomCountries = {"US", "TR", "DE", "FR", "GB", "JP", "BR", "CA", "AU", "KR"};
constexpr std::array<const char*, 10> RandomNames = {"Nova", "Forge", "Atlas", "Rook", "Mira",
                                                     "Rex",  "Ember", "Luna",  "Kite", "Orion"};
constexpr int FillerAttempts = 12;

/// The tier handed to the race-end popup, kept for the process.
struct QueuedRaceEndReward {
    std::optional<LeaderboardRewardTier> tier;
};

// The reward records are race-global entries, which travel in the race's bundle; the cloud copy carries that whole.
const SavedKey RewardKeys[] = {
    SavedKey::DeviceOnly(LeaderBoardManager::RewardCandidateKey),
    SavedKey::DeviceOnly(LeaderBoardManager::PendingRewardPopupKey),
    SavedKey::DeviceOnlyFamily(LeaderBoardManager::RewardClaimKeyPrefix),
};

std::optional<std::string> CurrentSocialId() {
    const auto bridge = SocialManager::Instance();
    if (!bridge || !bridge->CurrentPlayer || !bridge->CurrentPlayer->HasSocialId()) return std::nullopt;
    return bridge->CurrentPlayer->socialId;
}

bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::ranges::all_of(*text, [](unsigned char c) { return std::isspace(c) != 0; });
}

/// The highest level the anvil can reach.
int ExpectedMaxAnvilLevel() {
    const auto anvil = AnvilButton::Instance();
    if (!anvil) return 999;
    return std::max({0, Count(anvil->weaponDatas) - 1, Count(anvil->craftingThresholds) - 1});
}

bool IsSameWindow(const RaceEventWindow& a, const RaceEventWindow& b) {
    return a.IsValid() && b.IsValid() && a.Config == b.Config && a.CycleIndex == b.CycleIndex;
}

// The stored records

std::optional<RaceRewardRecord> ReadRecord(const char* key) {
    const std::string text = Storage::GetRaceGlobalString(key);
    if (text.empty()) return std::nullopt;
    auto record = RaceRewardRecord::Parse(text);
    if (!record) {
        Storage::DeleteRaceGlobalKey(key);
        Prefs::Flush();
    }
    return record;
}

void WriteRecord(const char* key, const RaceRewardRecord& record) {
    Storage::SetRaceGlobalString(key, record.Format());
    Prefs::Flush();
}

void DeleteRecord(const char* key) {
    Storage::DeleteRaceGlobalKey(key);
    Prefs::Flush();
}

bool IsClaimed(std::uint32_t stableId, int cycleIndex) {
    return Storage::GetRaceGlobalInt(RewardClaimKey(stableId, cycleIndex)) == 1;
}

void MarkClaimed(std::uint32_t stableId, int cycleIndex) {
    Storage::SetRaceGlobalInt(RewardClaimKey(stableId, cycleIndex), 1);
    Prefs::Flush();
}

LeaderboardPlayerEntry EntryFromBoardPlayer(const BoardPlayer& row, const LeaderboardConfig& config,
                                            const std::optional<std::string>& localId) {
    LeaderboardPlayerEntry entry;
    entry.boardPlayer = row.Clone();
    if (IsBlank(entry.boardPlayer.playerName)) entry.boardPlayer.playerName = "Unknown";
    if (IsBlank(entry.boardPlayer.country)) entry.boardPlayer.country = "??";
    const RaceProgress progress = LeaderboardScoreEncoder::DecodeScore(row.score, &config);
    entry.eraIndex = progress.eraIndex;
    entry.prestigeLevel = progress.prestigeLevel;
    entry.anvilLevel = progress.anvilLevel;
    entry.isLocalPlayer = localId && row.socialId == localId;
    return entry;
}

}  // namespace

// The scene

void LeaderBoardManager::Start() {
    const auto game = GameManager::Instance();
    if (!game) return;
    const auto begin = [this] {
        BeginLifecycleFlow();
        TryShowPendingRaceEndRewards();
    };
    if (game->isGameInitialized) return begin();
    game->OnGameInitialized.Add(this, [this, begin] {
        GameManager::Instance()->OnGameInitialized.RemoveAll(this);
        begin();
    });
}

void LeaderBoardManager::OnDestroy() {
    _initializationRoutine.Stop();
    _refreshRoutine.Stop();
    _raceEventMonitorRoutine.Stop();
    _isInitializing = false;
    UnhookGameEvents();
    // It goes with its scene, and the chapter manager with it, which need not be told.
    _hasRaceModeRequest = false;
}

bool LeaderBoardManager::IsRaceWindowActive() const { return !Config().linkedRaceEventConfig || _isRaceWindowActive; }

std::int64_t LeaderBoardManager::NextUnixSeconds() const {
    const auto backend = TournamentBackendManager::Instance();
    return backend ? backend->NextUnixSeconds() : 0;
}

void LeaderBoardManager::EnsureInitialization() {
    if (const auto backend = TournamentBackendManager::Instance()) backend->Configure(Config());
    if (_isInitialized) return RefreshLeaderboard();
    if (!_raceEventMonitorRoutine.IsRunning() && !_initializationRoutine.IsRunning()) BeginLifecycleFlow();
    TryShowPendingRaceEndRewards();
}

void LeaderBoardManager::BeginLifecycleFlow() {
    _raceEventMonitorRoutine.Stop();
    if (const auto backend = TournamentBackendManager::Instance()) backend->Configure(Config());
    if (!Config().linkedRaceEventConfig) return StartInitializationRoutine();
    _raceEventMonitorRoutine = StartTask(this, MonitorRaceEvent());
}

Task LeaderBoardManager::MonitorRaceEvent() {
    for (;;) {
        EvaluateRaceEventState();
        if (!_isRaceWindowActive) TryShowPendingRaceEndRewards();
        co_await RealSeconds(RaceEventPollingIntervalSeconds);
    }
}

void LeaderBoardManager::RefreshRaceEventStateNow() { EvaluateRaceEventState(); }

bool LeaderBoardManager::IsLinkedRaceEventActiveNow() {
    const RaceEventConfig* linked = Config().linkedRaceEventConfig.Get();
    if (!linked) return true;
    const auto backend = TournamentBackendManager::Instance();
    if (!backend) return _isRaceWindowActive;
    backend->Configure(Config());
    return backend->IsRaceActiveNow(linked);
}

// The race's window

void LeaderBoardManager::EvaluateRaceEventState() {
    const RaceEventConfig* linked = Config().linkedRaceEventConfig.Get();
    const auto backend = TournamentBackendManager::Instance();
    if (!linked || !backend) return;
    backend->Configure(Config());
    backend->RefreshNow();
    RaceEventWindow window;
    bool isActiveNow = false;
    if (!backend->TryGetCurrentOrNextRaceWindow(linked, TimeManager::GetCurrentServerDateTime(), window, isActiveNow)) {
        return;
    }
    if (isActiveNow) {
        const bool tracksOther = _hasTrackedRaceWindow && !IsSameWindow(_trackedRaceWindow, window);
        if (_isRaceWindowActive && tracksOther && _trackedRaceWindow.IsValid())
            HandleRaceWindowEnded(_trackedRaceWindow);
        if (!_hasTrackedRaceWindow || !_isRaceWindowActive || tracksOther) {
            HandleRaceWindowStarted(window);
        } else {
            _trackedRaceWindow = window;
        }
        return;
    }
    if (_isRaceWindowActive && _hasTrackedRaceWindow) HandleRaceWindowEnded(_trackedRaceWindow);
    _isRaceWindowActive = false;
    _hasTrackedRaceWindow = true;
    _trackedRaceWindow = window;
}

void LeaderBoardManager::HandleRaceWindowStarted(const RaceEventWindow& window) {
    const bool sameWindow = _hasTrackedRaceWindow && IsSameWindow(_trackedRaceWindow, window);
    _isRaceWindowActive = true;
    _hasTrackedRaceWindow = true;
    _trackedRaceWindow = window;
    // A candidate of an ended cycle is settled before this cycle's can take its place, in any mode.
    TryFinalizeEndedRaceRewardFromCandidate();
    Storage::CaptureRaceEventScope(window);
    TakeRaceModeRequest();
    if (!sameWindow) ResetSessionState(true);
    OnRaceWindowStarted.Invoke(window.CycleIndex, !sameWindow);
    StartInitializationRoutine();
}

void LeaderBoardManager::HandleRaceWindowEnded(const RaceEventWindow& window) {
    if (Config().grantRewardsAutomaticallyOnEventEnd) TryGrantRewardsForEndedWindow(window);
    _initializationRoutine.Stop();
    _refreshRoutine.Stop();
    UnhookGameEvents();
    ReleaseRaceModeRequest();
    _isInitialized = false;
    _isInitializing = false;
    _lastSubmittedScore = -1;
    _hasBoardThisSession = false;
    _pendingRequestedScore = -1;
}

void LeaderBoardManager::TakeRaceModeRequest() {
    const auto chapters = ChapterManager::Instance();
    if (_hasRaceModeRequest || !chapters) return;
    chapters->SetRaceMode(true);
    _hasRaceModeRequest = chapters->IsRaceMode();
}

void LeaderBoardManager::ReleaseRaceModeRequest() {
    if (!std::exchange(_hasRaceModeRequest, false)) return;
    if (const auto chapters = ChapterManager::Instance()) chapters->SetRaceMode(false);
}

void LeaderBoardManager::ResetSessionState(bool clearCachedRows) {
    _initializationRoutine.Stop();
    _refreshRoutine.Stop();
    _isInitializing = false;
    UnhookGameEvents();
    _isInitialized = false;
    _lastSubmittedScore = -1;
    _lastKnownLocalRank = -1;
    _hasBoardThisSession = false;
    _pendingRequestedScore = -1;
    if (!clearCachedRows) return;
    _lastFetchedRealBoardPlayers.clear();
    _allRankedPlayers.clear();
    _visibleRankedPlayers.clear();
    NotifyLeaderboardUpdated();
}

// Starting

void LeaderBoardManager::StartInitializationRoutine() {
    if (Config().linkedRaceEventConfig && !_isRaceWindowActive) return;
    _initializationRoutine.Stop();
    _isInitializing = false;
    _initializationRoutine = StartTask(this, InitializeWhenReady());
}

Task LeaderBoardManager::InitializeWhenReady() {
    if (_isInitialized || _isInitializing) co_return;
    _isInitializing = true;
    co_await Until([] { return SocialManager::HasAnswered(); });
    const auto backend = TournamentBackendManager::Instance();
    if (!backend) {
        _isInitializing = false;
        co_return;
    }
    backend->Configure(Config());
    auto answer = std::make_shared<std::optional<bool>>();
    backend->EnsureInitialization({this, [answer](bool succeeded) { *answer = succeeded; }});
    co_await Until([answer] { return answer->has_value(); });
    _isInitializing = false;
    if (!**answer) co_return;

    _isInitialized = true;
    HookGameEvents();
    _refreshRoutine.Stop();
    if (Config().refreshInterval > 0) _refreshRoutine = StartTask(this, RefreshPeriodically());
    RefreshLeaderboard();
}

Task LeaderBoardManager::RefreshPeriodically() {
    for (;;) {
        co_await RealSeconds(Config().refreshInterval);
        RefreshLeaderboard();
    }
}

// Scores

void LeaderBoardManager::HookGameEvents() {
    if (std::exchange(_gameHooksSubscribed, true)) return;
    GameManager& game = *GameManager::Instance();
    game.OnEraCompleted.Add(this, &LeaderBoardManager::HandleEraProgressionChanged);
    game.OnRaceEraCompleted.Add(this, &LeaderBoardManager::SubmitCurrentScore);
    game.OnAnvilLevelUpgraded.Add(this, &LeaderBoardManager::SubmitCurrentScore);
    game.OnPrestigeMade.Add(this, &LeaderBoardManager::HandlePrestigeMade);
}

void LeaderBoardManager::UnhookGameEvents() {
    if (!std::exchange(_gameHooksSubscribed, false)) return;
    const auto game = GameManager::Instance();
    if (!game) return;
    game->OnEraCompleted.Remove(this, &LeaderBoardManager::HandleEraProgressionChanged);
    game->OnRaceEraCompleted.Remove(this, &LeaderBoardManager::SubmitCurrentScore);
    game->OnAnvilLevelUpgraded.Remove(this, &LeaderBoardManager::SubmitCurrentScore);
    game->OnPrestigeMade.Remove(this, &LeaderBoardManager::HandlePrestigeMade);
}

void LeaderBoardManager::HandleEraProgressionChanged() {
    if (!IsRaceProgressionInUse()) SubmitCurrentScore();
}

bool LeaderBoardManager::IsRaceProgressionInUse() const {
    const auto game = GameManager::Instance();
    const auto chapters = ChapterManager::Instance();
    return game && game->IsRaceGameMode() && chapters && chapters->HasRaceChapters();
}

bool LeaderBoardManager::ShouldSubmitCurrentProgress() const {
    return !Config().linkedRaceEventConfig || IsRaceProgressionInUse();
}

std::optional<RaceProgress> LeaderBoardManager::TryGetCurrentProgress() const {
    const auto chapters = ChapterManager::Instance();
    const auto prestige = PrestigeManager::Instance();
    const auto anvil = AnvilButton::Instance();
    if (!chapters || !prestige || !anvil) return std::nullopt;
    const int era = IsRaceProgressionInUse() ? chapters->RaceChapterIndex() : chapters->CurrentChapterIndex();
    return RaceProgress{std::max(0, era), std::max(0, prestige->prestigeLevel), std::max(0, anvil->anvilLevel)};
}

int LeaderBoardManager::GetActiveEraCount() const {
    const auto chapters = ChapterManager::Instance();
    if (!chapters) return 0;
    return IsRaceProgressionInUse() ? chapters->GetRaceChapterCount() : chapters->GetChapterCount();
}

void LeaderBoardManager::SubmitCurrentScore() {
    Log::Info("Attempting to submit current score. Initialized={}, raceWindowActive={}, hasRaceModeRequest={}",
              _isInitialized, _isRaceWindowActive, _hasRaceModeRequest);
    if (!ShouldSubmitCurrentProgress()) return;
    if (const auto progress = TryGetCurrentProgress()) {
        SubmitScoreInternal(LeaderboardScoreEncoder::EncodeScore(*progress, &Config()));
    }
}

void LeaderBoardManager::HandlePrestigeMade() {
    if (!ShouldSubmitCurrentProgress()) return;
    auto progress = TryGetCurrentProgress();
    if (!progress) return;
    progress->anvilLevel = 0;
    SubmitScoreInternal(LeaderboardScoreEncoder::EncodeScore(*progress, &Config()));
}

bool LeaderBoardManager::EnsureLeaderboardReady() const {
    const auto backend = TournamentBackendManager::Instance();
    return (!Config().linkedRaceEventConfig || _isRaceWindowActive) && _isInitialized && backend &&
           backend->IsInitialized();
}

int LeaderBoardManager::NormalizeRequestedScore(int score) const {
    score = std::max(0, score);
    const auto prestige = PrestigeManager::Instance();
    const int prestigeCap =
        std::max(LeaderboardScoreEncoder::ExpectedMaxPrestigeLevel, prestige ? prestige->prestigeLevel : 0);
    const int cap = LeaderboardScoreEncoder::EncodeScore(
        {std::max(0, GetActiveEraCount() - 1), prestigeCap, ExpectedMaxAnvilLevel()}, &Config());
    return cap > 0 ? std::min(score, cap) : score;
}

int LeaderBoardManager::GetBaselineSubmittedScore() {
    int baseline = std::max(0, _lastSubmittedScore);
    if (const auto backend = TournamentBackendManager::Instance()) {
        std::optional<BoardPlayer> local;
        if (backend->TryGetLocalBoardPlayer(local)) baseline = std::max(baseline, local->score);
    }
    if (const auto entry = GetLocalPlayerEntry()) baseline = std::max(baseline, entry->Score());
    return baseline;
}

void LeaderBoardManager::SubmitScoreInternal(int requestedScore) {
    if (!EnsureLeaderboardReady()) return;
    const int score = NormalizeRequestedScore(requestedScore);
    if (!_hasBoardThisSession || _isSubmitting) {
        _pendingRequestedScore = std::max(_pendingRequestedScore, score);
        return;
    }
    const int baseline = GetBaselineSubmittedScore();
    if (score <= baseline) return;
    _isSubmitting = true;
    TournamentBackendManager::Instance()->AddScore(score - baseline,
                                                   {this,
                                                    [this, score](const std::optional<BoardPlayer>& row) {
                                                        _isSubmitting = false;
                                                        _lastSubmittedScore = row ? std::max(0, row->score) : score;
                                                        RefreshLeaderboard();
                                                        SendPendingScore();
                                                    }},
                                                   {this, [this] {
                                                        _isSubmitting = false;
                                                        SendPendingScore();
                                                    }});
}

void LeaderBoardManager::SendPendingScore() {
    if (_pendingRequestedScore < 0 || !_hasBoardThisSession || _isSubmitting) return;
    SubmitScoreInternal(std::exchange(_pendingRequestedScore, -1));
}

// The board

void LeaderBoardManager::RefreshLeaderboard() {
    if (!EnsureLeaderboardReady()) return;
    TournamentBackendManager::Instance()->TryGetBoard({this, &LeaderBoardManager::HandleTournamentBoardFetched},
                                                      {this, [this] {
                                                           EnsureLocalPlayerIncluded();
                                                           RebuildProcessedEntries();
                                                       }});
}

void LeaderBoardManager::HandleTournamentBoardFetched(const social::BoardRows& rows) {
    _lastFetchedRealBoardPlayers.clear();
    for (const BoardPlayer& row : rows) _lastFetchedRealBoardPlayers.push_back(row.Clone());
    EnsureLocalPlayerIncluded();
    RebuildProcessedEntries();
    if (_isInitialized) _hasBoardThisSession = true;
    SendPendingScore();
}

void LeaderBoardManager::EnsureLocalPlayerIncluded() {
    const auto backend = TournamentBackendManager::Instance();
    std::optional<BoardPlayer> local;
    if (!backend || !backend->TryGetLocalBoardPlayer(local) || IsBlank(local->socialId)) return;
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
    SortEntries(entries);
    if (const auto backend = TournamentBackendManager::Instance()) {
        if (const auto bucketSize = backend->ClientBucketSize()) {
            entries = CutBucket(std::move(entries), *bucketSize);
            if (backend->IsClientBucketAutoFillEnabled() && std::ssize(entries) < *bucketSize) {
                entries = AutoFillBucket(std::move(entries), *bucketSize);
            }
        }
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].rank = static_cast<int>(i) + 1;
        entries[i].rewardTierIndex = config.TierIndexForRank(entries[i].rank);
    }
    _allRankedPlayers = std::move(entries);
    const auto visible =
        std::min(_allRankedPlayers.size(), static_cast<std::size_t>(std::max(1, config.maxVisiblePlayers)));
    _visibleRankedPlayers.assign(_allRankedPlayers.begin(),
                                 _allRankedPlayers.begin() + static_cast<std::ptrdiff_t>(visible));
    StoreRaceEndRewardCandidateForLocalPlayer();
    NotifyLeaderboardUpdated();
}

std::vector<LeaderboardPlayerEntry> LeaderBoardManager::AutoFillBucket(std::vector<LeaderboardPlayerEntry> bucket,
                                                                       int bucketSize) {
    const int missing = bucketSize - static_cast<int>(bucket.size());
    for (int filler = 0; filler < missing; ++filler) {
        for (int attempt = 0; attempt < FillerAttempts; ++attempt) {
            const TestPlayerData player = CreateRandomTestPlayer(filler + attempt);
            const int score = ResolveScore(player, &Config());
            if (score <= 0) continue;
            LeaderboardPlayerEntry& entry = bucket.emplace_back();
            entry.boardPlayer.playerName = player.playerName;
            entry.boardPlayer.country = player.country;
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
    SortEntries(bucket);
    return bucket;
}

TestPlayerData LeaderBoardManager::CreateRandomTestPlayer(int seed) const {
    const auto progress = TryGetCurrentProgress();
    const int eraFallback = progress ? progress->eraIndex + 2 : 2;
    const int eraCount = GetActiveEraCount() > 0 ? GetActiveEraCount() : eraFallback;
    const auto prestige = PrestigeManager::Instance();
    TestPlayerData player;
    player.playerName = fmt::format("{} {}", Random::Pick(RandomNames), seed + 1);
    player.country = Random::Pick(RandomCountries);
    player.eraIndex = Random::Range(0, std::max(1, eraCount));
    player.prestigeLevel = Random::Range(
        0, std::max(LeaderboardScoreEncoder::ExpectedMaxPrestigeLevel, prestige ? prestige->prestigeLevel : 0) + 1);
    player.anvilLevel = Random::Range(0, std::max(0, ExpectedMaxAnvilLevel()) + 1);
    return player;
}

void LeaderBoardManager::NotifyLeaderboardUpdated() {
    const auto local = GetLocalPlayerEntry();
    const int rank = local ? local->rank : -1;
    OnLeaderboardUpdated.Invoke(_visibleRankedPlayers);
    if (rank == _lastKnownLocalRank) return;
    _lastKnownLocalRank = rank;
    OnLocalPlayerRankChanged.Invoke(local);
}

std::vector<LeaderboardPlayerEntry> LeaderBoardManager::GetRankedPlayers() const { return _visibleRankedPlayers; }

std::optional<LeaderboardPlayerEntry> LeaderBoardManager::GetLocalPlayerEntry() const {
    const auto local = std::ranges::find_if(_allRankedPlayers, &LeaderboardPlayerEntry::isLocalPlayer);
    if (local == _allRankedPlayers.end()) return std::nullopt;
    return *local;
}

int LeaderBoardManager::GetLocalPlayerRank() const {
    const auto local = GetLocalPlayerEntry();
    return local ? local->rank : -1;
}

// Rewards

void LeaderBoardManager::StoreRaceEndRewardCandidateForLocalPlayer() {
    if (!Config().linkedRaceEventConfig || !_isRaceWindowActive || !_trackedRaceWindow.IsValid()) return;
    // A player who never joined is on the board with nothing, and has no result to claim.
    const auto backend = TournamentBackendManager::Instance();
    if (!backend || !backend->HasJoinedActiveTournament()) return;
    const auto local = GetLocalPlayerEntry();
    if (!local || !local->hasResolvedRewardTier()) return;
    WriteRecord(RewardCandidateKey,
                {_trackedRaceWindow.Config.StableId(), _trackedRaceWindow.CycleIndex, local->rewardTierIndex});
}

void LeaderBoardManager::TryGrantRewardsForEndedWindow(const RaceEventWindow& window) {
    if (!window.IsValid()) return;
    const std::uint32_t stableId = window.Config.StableId();
    if (IsClaimed(stableId, window.CycleIndex)) return DeleteRecord(RewardCandidateKey);
    EnsureLocalPlayerIncluded();
    RebuildProcessedEntries();
    const auto local = GetLocalPlayerEntry();
    const auto backend = TournamentBackendManager::Instance();
    // Without having joined, only this cycle's candidate can speak for the player.
    if (!local || !backend || !backend->HasJoinedActiveTournament()) {
        return TryGrantRewardsForEndedWindowFromCandidate(window);
    }
    const LeaderboardRewardTier* tier = Config().GetRewardForRank(local->rank);
    if (tier && tier->HasGrantableRewards()) {
        WriteRecord(PendingRewardPopupKey, {stableId, window.CycleIndex, local->rewardTierIndex});
        DeleteRecord(RewardCandidateKey);
        return TryShowPendingRaceEndRewards();
    }
    MarkClaimed(stableId, window.CycleIndex);
    DeleteRecord(RewardCandidateKey);
}

void LeaderBoardManager::TryGrantRewardsForEndedWindowFromCandidate(const RaceEventWindow& window) {
    const auto candidate = ReadRecord(RewardCandidateKey);
    const auto& tiers = Config().rewardTiers;
    if (!candidate || candidate->stableId != window.Config.StableId() || candidate->cycleIndex != window.CycleIndex ||
        candidate->tierIndex >= std::ssize(tiers)) {
        return;
    }
    if (!tiers[static_cast<std::size_t>(candidate->tierIndex)].HasGrantableRewards()) return;
    WriteRecord(PendingRewardPopupKey, *candidate);
    DeleteRecord(RewardCandidateKey);
    TryShowPendingRaceEndRewards();
}

void LeaderBoardManager::TryFinalizeEndedRaceRewardFromCandidate() {
    const RaceEventConfig* linked = Config().linkedRaceEventConfig.Get();
    const auto backend = TournamentBackendManager::Instance();
    if (!linked || !backend) return;
    const auto candidate = ReadRecord(RewardCandidateKey);
    const auto& tiers = Config().rewardTiers;
    if (!candidate || candidate->stableId != LinkedStableId() || candidate->tierIndex >= std::ssize(tiers)) return;
    backend->Configure(Config());
    backend->RefreshNow();
    RaceEventWindow window;
    bool isActiveNow = false;
    if (!backend->TryGetCurrentOrNextRaceWindow(linked, TimeManager::GetCurrentServerDateTime(), window, isActiveNow) ||
        window.CycleIndex <= candidate->cycleIndex) {
        return;
    }
    if (IsClaimed(candidate->stableId, candidate->cycleIndex)) return DeleteRecord(RewardCandidateKey);
    if (tiers[static_cast<std::size_t>(candidate->tierIndex)].HasGrantableRewards()) {
        WriteRecord(PendingRewardPopupKey, *candidate);
    } else {
        MarkClaimed(candidate->stableId, candidate->cycleIndex);
    }
    DeleteRecord(RewardCandidateKey);
}

std::optional<RaceRewardRecord> LeaderBoardManager::TryGetPendingRaceEndReward() {
    const auto pending = ReadRecord(PendingRewardPopupKey);
    if (!pending || pending->stableId != LinkedStableId()) return std::nullopt;
    if (pending->tierIndex >= std::ssize(Config().rewardTiers)) {
        DeleteRecord(PendingRewardPopupKey);
        return std::nullopt;
    }
    return pending;
}

void LeaderBoardManager::TryShowPendingRaceEndRewards() {
    if (_deferRaceEndRewardPopupUntilSceneReady) return;
    if (const auto game = GameManager::Instance(); game && game->IsRaceGameMode()) return;
    TryFinalizeEndedRaceRewardFromCandidate();
    if (const auto pending = TryGetPendingRaceEndReward()) {
        QueueRaceEndRewardsPopup(Config().rewardTiers[static_cast<std::size_t>(pending->tierIndex)]);
    }
}

bool LeaderBoardManager::QueueRaceEndRewardsPopup(const LeaderboardRewardTier& tier) {
    if (_hasQueuedPendingRaceEndRewardPopup) return true;
    const auto popups = PopupOfferManager::Instance();
    if (!popups) return false;
    auto& queued = Slot<QueuedRaceEndReward>().tier;
    queued = tier;
    _hasQueuedPendingRaceEndRewardPopup = true;
    if (popups->AddPopupToQueue(PopupOfferType::RaceEndRewards)) return true;
    _hasQueuedPendingRaceEndRewardPopup = false;
    queued.reset();
    return false;
}

std::optional<LeaderboardRewardTier> LeaderBoardManager::TakeQueuedRewardTier() {
    return std::exchange(Slot<QueuedRaceEndReward>().tier, std::nullopt);
}

void LeaderBoardManager::HandleRaceEndRewardsPopupConsumed() {
    DeleteRecord(PendingRewardPopupKey);
    _hasQueuedPendingRaceEndRewardPopup = false;
}

void LeaderBoardManager::HandleRaceEndRewardsPopupDismissed() { _hasQueuedPendingRaceEndRewardPopup = false; }

bool LeaderBoardManager::TryClaimPendingRaceEndRewards(Callback<RewardList> onClaimed, Callback<std::string> onError) {
    const auto pending = TryGetPendingRaceEndReward();
    if (!pending) {
        onError("No pending race end reward could be resolved.");
        return false;
    }
    const LeaderboardRewardTier& tier = Config().rewardTiers[static_cast<std::size_t>(pending->tierIndex)];
    const bool alreadyClaimed = IsClaimed(pending->stableId, pending->cycleIndex);
    const auto currencies = CurrencyManager::Instance();
    if (!alreadyClaimed) {
        const char* refusal = nullptr;
        if (!currencies) {
            refusal = "CurrencyManager is not available while granting race end rewards.";
        } else if (tier.rewards.empty()) {
            refusal = "Race end reward tier has no rewards.";
        } else if (std::ranges::any_of(tier.rewards,
                                       [](const auto& reward) {
                                           return reward.currencyType == CurrencyType::Energy && reward.quantity > 0;
                                       }) &&
                   !EnergyManager::Instance()) {
            refusal = "EnergyManager is not available while granting race end energy rewards.";
        } else if (!tier.HasGrantableRewards()) {
            refusal = "Race end reward tier has no grantable rewards.";
        }
        if (refusal) {
            onError(refusal);
            return false;
        }
    }
    RewardList display;
    if (currencies) {
        for (const LeaderboardCurrencyReward& reward : tier.rewards) {
            const InventoryItem* item = CurrencyManager::GetInventoryItemByCurrencyType(reward.currencyType);
            if (reward.quantity > 0 && item) display.emplace_back(item, reward.quantity);
        }
    }
    const auto backend = TournamentBackendManager::Instance();
    if (!backend) {
        onError("TournamentBackendManager is not available while claiming race end rewards.");
        return false;
    }
    const RaceRewardRecord record = *pending;
    const auto claim = [=, this] {
        return TournamentBackendManager::Instance()->ClaimResult(
            {this,
             [=, this] { CompletePendingRaceEndRewardClaim(record, alreadyClaimed, display, onClaimed, onError); }},
            onError);
    };
    if (backend->IsInitialized()) return claim();
    backend->EnsureInitialization({this, [=](bool succeeded) {
                                       if (!succeeded) {
                                           return onError(
                                               "Tournament backend initialization failed while claiming race end "
                                               "rewards.");
                                       }
                                       claim();
                                   }});
    return true;
}

void LeaderBoardManager::CompletePendingRaceEndRewardClaim(const RaceRewardRecord& pending, bool alreadyClaimed,
                                                           const RewardList& display, Callback<RewardList> onClaimed,
                                                           Callback<std::string> onError) {
    if (!alreadyClaimed) {
        const auto& tiers = Config().rewardTiers;
        if (pending.tierIndex >= std::ssize(tiers) ||
            !GrantRewardTier(tiers[static_cast<std::size_t>(pending.tierIndex)], RaceEndRewardSource, false)) {
            return onError("Race end rewards could not be granted locally.");
        }
        MarkClaimed(pending.stableId, pending.cycleIndex);
    }
    DeleteRecord(RewardCandidateKey);
    DeleteRecord(PendingRewardPopupKey);
    _hasQueuedPendingRaceEndRewardPopup = false;
    onClaimed(display);
}

bool LeaderBoardManager::GrantRewardTier(const LeaderboardRewardTier& tier, const std::string& source,
                                         bool displayRewards) {
    const auto currencies = CurrencyManager::Instance();
    if (!currencies || tier.rewards.empty()) return false;
    RewardList display;
    bool paid = false;
    for (const LeaderboardCurrencyReward& reward : tier.rewards) {
        if (reward.quantity < 1) continue;
        if (reward.currencyType == CurrencyType::Energy) {
            const auto energy = EnergyManager::Instance();
            if (!energy) continue;
            energy->AddEnergy(reward.quantity, source);
        } else {
            currencies->AddCurrencyToNormalProfile(reward.currencyType, reward.quantity, source);
        }
        paid = true;
        if (const InventoryItem* item = CurrencyManager::GetInventoryItemByCurrencyType(reward.currencyType);
            displayRewards && item) {
            display.emplace_back(item, reward.quantity);
        }
    }
    if (displayRewards && !display.empty()) RewardsPanel::Instance()->DisplayRewards(display);
    if (!paid) return false;
    Prefs::Flush();
    return true;
}

}  // namespace qs
