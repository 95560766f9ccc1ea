#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "game/core/config/config_row.h"
#include "game/core/granted_item.h"
#include "game/core/mono_singleton.h"
#include "game/social/game/leaderboard_rules.h"

namespace qs {

/// The race's leaderboard in a game scene: follows the race's window second by second, turns race progress into score
/// deltas for the race's tournament, ranks the board, and settles the reward of each cycle, also of one that ended
/// while the game was closed. Its configuration names the race for the whole game.
class LeaderBoardManager : public MonoSingleton<LeaderBoardManager> {
public:
    static constexpr const char* RewardClaimKeyPrefix = "Velmora.Race.Leaderboard.RewardClaimed";
    static constexpr const char* RewardClaimStageKeyPrefix = "Velmora.Race.Leaderboard.RewardClaimStage";
    static constexpr const char* PendingRewardPopupKey = "Velmora.Race.Leaderboard.PendingRewardPopup";
    static constexpr const char* RewardCandidateKey = "Velmora.Race.Leaderboard.RewardCandidate";
    static constexpr float RaceEventPollingIntervalSeconds = 1;
    static constexpr const char* RaceEndRewardSource = "race_leaderboard_reward";

    /// What a claim shows.
    using RewardList = std::vector<GrantedItem>;

    ConfigRow<LeaderboardConfig> config{LeaderboardConfigs, 0};

    /// Copies of the visible rows, after every ranking and when a new cycle empties them.
    Event<std::vector<LeaderboardPlayerEntry>> OnLeaderboardUpdated;
    /// A copy of the player's row, or none, when their place changes.
    Event<std::optional<LeaderboardPlayerEntry>> OnLocalPlayerRankChanged;
    /// The race's window has begun for this scene, with its cycle and whether that cycle is new to the board. The race
    /// settles its own cycle here (energy, boosts), before the board starts and before anything counts.
    Event<int, bool> OnRaceWindowStarted;

    const LeaderboardConfig& Config() const { return *config; }
    bool IsInitialized() const { return _isInitialized; }

    /// Refreshes the board once it stands; otherwise starts it, and offers a reward that is due.
    void EnsureInitialization();
    void RefreshLeaderboard();
    void RefreshRaceEventStateNow();
    bool IsLinkedRaceEventActiveNow();
    void SubmitCurrentScore();

    std::vector<LeaderboardPlayerEntry> GetRankedPlayers() const;
    std::optional<LeaderboardPlayerEntry> GetLocalPlayerEntry() const;
    /// -1 without a row.
    int GetLocalPlayerRank() const;
    void HandleTournamentBoardFetched(const social::BoardRows& rows);

    /// Finalises a candidate of an ended cycle and offers a pending reward in the popup queue.
    void TryShowPendingRaceEndRewards();
    /// The reward waiting to be claimed, of the linked race; none for another race or an unknown tier.
    std::optional<RaceRewardRecord> TryGetPendingRaceEndReward();
    /// Claims the pending reward on the server and then pays it; `onClaimed` gets what to show. False when the claim
    /// could not start. A reward that has ended unpaid is settled before `onError`; the claim's rule is `ClaimStepFor`.
    bool TryClaimPendingRaceEndRewards(Callback<RewardList> onClaimed, Callback<std::string> onError);
    /// The popup closed after its claim.
    void HandleRaceEndRewardsPopupConsumed();
    /// The popup closed without a claim: it comes again.
    void HandleRaceEndRewardsPopupDismissed();
    void DeferRaceEndRewardPopupUntilNextScene() { _deferRaceEndRewardPopupUntilSceneReady = true; }
    /// Asks the popup queue for the race-end popup of that tier; true while one is queued.
    bool QueueRaceEndRewardsPopup(const LeaderboardRewardTier& tier);
    /// The tier that the next race-end popup shows, handed over once: it outlives scenes, like the queue's wish.
    static std::optional<LeaderboardRewardTier> TakeQueuedRewardTier();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BeginLifecycleFlow();
    Task MonitorRaceEvent();
    Task InitializeWhenReady();
    Task RefreshPeriodically();
    void StartInitializationRoutine();
    void EvaluateRaceEventState();
    void HandleRaceWindowStarted(const RaceEventWindow& window);
    void HandleRaceWindowEnded(const RaceEventWindow& window);
    void ResetSessionState(bool clearCachedRows);
    void TakeRaceModeRequest();
    void ReleaseRaceModeRequest();

    void HookGameEvents();
    void UnhookGameEvents();
    void HandleEraProgressionChanged();
    void HandlePrestigeMade();
    bool IsRaceProgressionInUse() const;
    bool ShouldSubmitCurrentProgress() const;
    std::optional<RaceProgress> TryGetCurrentProgress() const;
    int GetActiveEraCount() const;
    bool EnsureLeaderboardReady() const;
    int NormalizeRequestedScore(int score) const;
    int GetBaselineSubmittedScore();
    void SubmitScoreInternal(int requestedScore);
    void SendPendingScore();

    void EnsureLocalPlayerIncluded();
    void RebuildProcessedEntries();
    std::vector<LeaderboardPlayerEntry> AutoFillBucket(std::vector<LeaderboardPlayerEntry> bucket, int bucketSize);
    TestPlayerData CreateRandomTestPlayer(int seed) const;
    void NotifyLeaderboardUpdated();

    void StoreRaceEndRewardCandidateForLocalPlayer();
    void TryGrantRewardsForEndedWindow(const RaceEventWindow& window);
    void TryGrantRewardsForEndedWindowFromCandidate(const RaceEventWindow& window);
    void TryFinalizeEndedRaceRewardFromCandidate();
    /// Marks the cycle claimed and forgets its reward.
    void SettlePendingRaceEndReward(const RaceRewardRecord& pending);
    /// Carries out what the claim's rule decided; `onError` hears why nothing was paid, also when the reward ended.
    void TakeClaimStep(RewardClaimStep step, const RaceRewardRecord& pending, const std::string& reason,
                       Callback<RewardList> onPaid, Callback<std::string> onError);
    void SendRaceEndRewardClaim(const RaceRewardRecord& pending, Callback<RewardList> onPaid,
                                Callback<std::string> onError);
    /// Checks that the grants can take the reward, then pays it through them and settles it, in one frame.
    void PayPendingRaceEndReward(const RaceRewardRecord& pending, Callback<RewardList> onPaid,
                                 Callback<std::string> onError);
    std::uint32_t LinkedStableId() const { return Config().linkedRaceEventConfig.StableId(); }

    std::vector<social::BoardPlayer> _lastFetchedRealBoardPlayers;
    std::vector<LeaderboardPlayerEntry> _allRankedPlayers;
    std::vector<LeaderboardPlayerEntry> _visibleRankedPlayers;
    Routine _initializationRoutine;
    Routine _refreshRoutine;
    Routine _raceEventMonitorRoutine;
    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _gameHooksSubscribed = false;
    int _lastSubmittedScore = -1;
    int _lastKnownLocalRank = -1;
    bool _isRaceWindowActive = false;
    bool _hasTrackedRaceWindow = false;
    RaceEventWindow _trackedRaceWindow;
    bool _hasRaceModeRequest = false;
    bool _hasQueuedPendingRaceEndRewardPopup = false;
    bool _deferRaceEndRewardPopupUntilSceneReady = false;
    bool _isAwaitingBackendForPendingReward = false;
    /// Scores are sent one at a time, and only once this scene has seen the board: until then what the server holds
    /// is unknown, and a second delta on the same baseline would count twice.
    bool _hasBoardThisSession = false;
    bool _isSubmitting = false;
    /// The highest score asked for while none could be sent.
    int _pendingRequestedScore = -1;
};

/// Tells the player that the race's reward has ended unpaid, and why.
void ToastRaceEndRewardEnded(const std::string& reason);

/// The race that the leaderboard follows; without a leaderboard, the loaded race, which it would follow.
inline const RaceEventConfig* LinkedRaceEventConfig() {
    const auto board = LeaderBoardManager::Instance();
    return board ? board->Config().linkedRaceEventConfig.Get() : &TheRaceEventConfig();
}

}  // namespace qs
