#include "game/social/game/leader_board_manager.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas_group.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_transition_panel.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/energy/energy_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

using Storage = GameplaySaveScopeStorage;

/// The tier handed to the race-end popup, kept for the process.
struct QueuedRaceEndReward {
    std::optional<LeaderboardRewardTier> tier;
};

// The reward records are race-global entries, which travel in the race's bundle; the cloud copy carries that whole.
const SavedKey RewardKeys[] = {
    SavedKey::DeviceOnly(LeaderBoardManager::RewardCandidateKey),
    SavedKey::DeviceOnly(LeaderBoardManager::PendingRewardPopupKey),
    SavedKey::DeviceOnlyFamily(LeaderBoardManager::RewardClaimKeyPrefix),
    SavedKey::DeviceOnlyFamily(LeaderBoardManager::RewardClaimStageKeyPrefix),
};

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

RewardClaimStage StageOf(const RaceRewardRecord& record) {
    switch (Storage::GetRaceGlobalInt(RewardClaimStageKey(record.stableId, record.cycleIndex))) {
        case static_cast<int>(RewardClaimStage::Listed): return RewardClaimStage::Listed;
        case static_cast<int>(RewardClaimStage::Sent): return RewardClaimStage::Sent;
        default: return RewardClaimStage::None;
    }
}

/// A stage only moves on.
void AdvanceStage(const RaceRewardRecord& record, RewardClaimStage stage) {
    if (StageOf(record) >= stage) return;
    Storage::SetRaceGlobalInt(RewardClaimStageKey(record.stableId, record.cycleIndex), static_cast<int>(stage));
    Prefs::Flush();
}

/// Whether the tournament client, once started, lists a result of the player's for the race tournament.
bool IsResultListed() {
    const auto backend = TournamentBackendManager::Instance();
    return backend && backend->GetTournamentResultById(0) != nullptr;
}

/// Why the tier cannot be paid now; null when it can.
const char* GrantRefusal(const LeaderboardRewardTier& tier) {
    if (!CurrencyManager::Instance()) return "CurrencyManager is not available while granting race end rewards.";
    if (tier.rewards.empty()) return "Race end reward tier has no rewards.";
    if (std::ranges::any_of(
            tier.rewards,
            [](const auto& reward) { return reward.currencyType == CurrencyType::Energy && reward.quantity > 0; }) &&
        !EnergyManager::Instance()) {
        return "EnergyManager is not available while granting race end energy rewards.";
    }
    if (!tier.HasGrantableRewards()) return "Race end reward tier has no grantable rewards.";
    return nullptr;
}

/// Runs `then` once the scene's cover has gone: a toast at the scene's start would be lost under it.
Task OnceUncovered(std::function<void()> then) {
    co_await Until([] {
        const auto ui = UIManager::Instance();
        return static_cast<bool>(ui) && ui->uiCanvasGroup && ui->uiCanvasGroup->alpha == 1;
    });
    co_await Seconds(LevelTransitionPanel::SecondsUntilUncovered());
    then();
}

/// What a claim of the tier shows, in its order.
LeaderBoardManager::RewardList DisplayOf(const LeaderboardRewardTier& tier) {
    LeaderBoardManager::RewardList display;
    if (!CurrencyManager::Instance()) return display;
    for (const LeaderboardCurrencyReward& reward : tier.rewards) {
        const InventoryItem* item = CurrencyManager::GetInventoryItemByCurrencyType(reward.currencyType);
        if (reward.quantity > 0 && item) display.push_back(GrantedItem::Of(reward.currencyType, reward.quantity));
    }
    return display;
}

}  // namespace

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
    if (InRaceMode()) return;
    TryFinalizeEndedRaceRewardFromCandidate();
    const auto pending = TryGetPendingRaceEndReward();
    if (!pending) return;
    const auto& tier = Config().rewardTiers[static_cast<std::size_t>(pending->tierIndex)];
    // What a reward comes to depends on whether the server lists its result, which the client knows once started:
    // one that the server has listed waits for that, and any other is shown at once and noted as listed then.
    if (const auto backend = TournamentBackendManager::Instance(); backend && !backend->IsInitialized()) {
        if (!std::exchange(_isAwaitingBackendForPendingReward, true)) {
            backend->EnsureInitialization({this, [this](bool) {
                                               _isAwaitingBackendForPendingReward = false;
                                               TryShowPendingRaceEndRewards();
                                           }});
        }
        if (StageOf(*pending) == RewardClaimStage::None) QueueRaceEndRewardsPopup(tier);
        return;
    }
    if (IsResultListed()) AdvanceStage(*pending, RewardClaimStage::Listed);
    // A popup on its way settles the reward with its own claim.
    if (_hasQueuedPendingRaceEndRewardPopup) return;
    // Settled without the popup, the player is still shown what was paid, or told that nothing is left.
    const auto show = [this](const RewardList& rewards) {
        if (!rewards.empty())
            StartTask(this, OnceUncovered([rewards] { RewardsPanel::Instance()->DisplayRewards(rewards); }));
    };
    const auto tell = [this](const std::string& reason) {
        StartTask(this, OnceUncovered([reason] {
                      if (DialogueBoxManager::Instance())
                          Toast("No reward is left to claim for this race. Reason:", reason);
                  }));
    };
    if (TrySettleUnlistedRaceEndReward(*pending, {this, show}, {this, tell})) return;
    QueueRaceEndRewardsPopup(tier);
}

bool LeaderBoardManager::TrySettleUnlistedRaceEndReward(const RaceRewardRecord& pending, Callback<RewardList> onClaimed,
                                                        Callback<std::string> onEnded) {
    const auto backend = TournamentBackendManager::Instance();
    const RewardClaimStage stage = StageOf(pending);
    if (stage == RewardClaimStage::None || !backend || !backend->IsInitialized() || IsResultListed()) return false;
    const LeaderboardRewardTier& tier = Config().rewardTiers[static_cast<std::size_t>(pending.tierIndex)];
    const bool alreadyClaimed = IsClaimed(pending.stableId, pending.cycleIndex);
    if (stage == RewardClaimStage::Sent) {
        // The server took the claim whose answer was lost: it pays now what that answer would have paid.
        if (!alreadyClaimed && GrantRefusal(tier)) return false;
        Log::Info("The race's reward of cycle {} was claimed before its answer was lost, and is paid now",
                  pending.cycleIndex);
        CompletePendingRaceEndRewardClaim(pending, alreadyClaimed, DisplayOf(tier), onClaimed, onEnded);
        return true;
    }
    const std::string reason = "The server no longer lists this race's result.";
    Log::Warning("The race's reward of cycle {} ends unclaimed: {}", pending.cycleIndex, reason);
    SettlePendingRaceEndReward(pending);
    onEnded(reason);
    return true;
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
    if (const char* refusal = alreadyClaimed ? nullptr : GrantRefusal(tier)) {
        onError(refusal);
        return false;
    }
    const RewardList display = DisplayOf(tier);
    const auto backend = TournamentBackendManager::Instance();
    if (!backend) {
        onError("TournamentBackendManager is not available while claiming race end rewards.");
        return false;
    }
    const RaceRewardRecord record = *pending;
    const auto claim = [=, this] {
        if (TrySettleUnlistedRaceEndReward(record, onClaimed, onError)) return true;
        // Without a result, the adapter answers that none could be resolved, and the reward waits for one.
        if (!IsResultListed()) return TournamentBackendManager::Instance()->ClaimResult({}, onError);
        ClaimListedRaceEndReward(record, alreadyClaimed, display, onClaimed, onError);
        return true;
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

void LeaderBoardManager::ClaimListedRaceEndReward(const RaceRewardRecord& pending, bool alreadyClaimed,
                                                  const RewardList& display, Callback<RewardList> onClaimed,
                                                  Callback<std::string> onError) {
    AdvanceStage(pending, RewardClaimStage::Sent);
    // The claim goes out with the next frame, once the save holds that it has: a kill may then cut off its answer,
    // but never leaves a claim that the save does not know of.
    StartTask(this, [=, this]() -> Task {
        co_await NextFrame();
        const auto backend = TournamentBackendManager::Instance();
        if (!backend) co_return onError("TournamentBackendManager is not available while claiming race end rewards.");
        backend->ClaimResult(
            {this,
             [=, this] { CompletePendingRaceEndRewardClaim(pending, alreadyClaimed, display, onClaimed, onError); }},
            onError, 0,
            // The server refuses the claim in its own words: it never had the result, or recorded an earlier claim
            // and answers its repeat so. Either way it pays nothing now, and the popup would come back at every start
            // for a claim that cannot succeed.
            {this, [=, this](const std::string& reason) {
                 Log::Warning("The race's reward of cycle {} ends unclaimed: {}", pending.cycleIndex, reason);
                 SettlePendingRaceEndReward(pending);
                 onError(reason);
             }});
    });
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
    }
    SettlePendingRaceEndReward(pending);
    onClaimed(display);
}

void LeaderBoardManager::SettlePendingRaceEndReward(const RaceRewardRecord& pending) {
    MarkClaimed(pending.stableId, pending.cycleIndex);
    Storage::DeleteRaceGlobalKey(RewardClaimStageKey(pending.stableId, pending.cycleIndex));
    DeleteRecord(RewardCandidateKey);
    DeleteRecord(PendingRewardPopupKey);
    _hasQueuedPendingRaceEndRewardPopup = false;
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
            display.push_back(GrantedItem::Of(reward.currencyType, reward.quantity));
        }
    }
    if (displayRewards && !display.empty()) RewardsPanel::Instance()->DisplayRewards(display);
    if (!paid) return false;
    Prefs::Flush();
    return true;
}

}  // namespace qs
