#include "game/social/game/leader_board_manager.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas_group.h"
#include "game/core/flow/level_transition_panel.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/rewards/grants.h"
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

/// Runs `then` once the scene's cover has gone: a toast at the scene's start would be lost under it.
Task OnceUncovered(std::function<void()> then) {
    co_await Until([] {
        const auto ui = UIManager::Instance();
        return static_cast<bool>(ui) && ui->uiCanvasGroup && ui->uiCanvasGroup->alpha == 1;
    });
    co_await Seconds(LevelTransitionPanel::SecondsUntilUncovered());
    then();
}

/// What the tier pays, in its order.
LeaderBoardManager::RewardList ItemsOf(const LeaderboardRewardTier& tier) {
    LeaderBoardManager::RewardList items;
    for (const LeaderboardCurrencyReward& reward : tier.rewards) {
        if (reward.quantity > 0) items.push_back(GrantedItem::Of(reward.currencyType, reward.quantity));
    }
    return items;
}

/// Why the pending reward cannot be paid now; null when it can, or when it was paid before.
const char* PayRefusal(const RaceRewardRecord& pending, const LeaderBoardManager::RewardList& items) {
    if (IsClaimed(pending.stableId, pending.cycleIndex)) return nullptr;
    if (items.empty()) return "Race end reward tier has no grantable rewards.";
    // The reward is the normal game's: in a race, its keys would go to the race's own profile.
    if (InRaceMode()) return "Race end rewards are not paid during a race.";
    if (!std::ranges::all_of(items, Grants::CanGive)) return "Race end rewards cannot be granted now.";
    return nullptr;
}

/// Why a reward ends unpaid whose result the server listed, and no longer lists though no claim went out.
constexpr const char* UnlistedReason = "The server no longer lists this race's result.";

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
    const auto backend = TournamentBackendManager::Instance();
    if (backend && !backend->IsInitialized()) {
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
    const RewardClaimStep step = ClaimStepFor(StageOf(*pending), IsResultListed(), RewardClaimAnswer::None);
    if (!backend || step == RewardClaimStep::Claim || step == RewardClaimStep::Keep) {
        QueueRaceEndRewardsPopup(tier);
        return;
    }
    // Settled without the popup, the player is still shown what was paid, or told that nothing is left; a reward that
    // cannot be paid now is offered in the popup.
    const auto show = [this](const RewardList& rewards) {
        if (!rewards.empty())
            StartTask(this, OnceUncovered([rewards] { RewardsPanel::Instance()->DisplayRewards(rewards); }));
    };
    const auto unpaid = [this, &tier](const std::string& reason) {
        if (TryGetPendingRaceEndReward()) {
            QueueRaceEndRewardsPopup(tier);
            return;
        }
        StartTask(this, OnceUncovered([reason] { ToastRaceEndRewardEnded(reason); }));
    };
    TakeClaimStep(step, *pending, UnlistedReason, {this, show}, {this, unpaid});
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
    // No claim goes out for a reward that could not then be paid.
    if (const char* refusal =
            PayRefusal(*pending, ItemsOf(Config().rewardTiers[static_cast<std::size_t>(pending->tierIndex)]))) {
        onError(refusal);
        return false;
    }
    const auto backend = TournamentBackendManager::Instance();
    if (!backend) {
        onError("TournamentBackendManager is not available while claiming race end rewards.");
        return false;
    }
    const RaceRewardRecord record = *pending;
    const auto claim = [=, this] {
        const RewardClaimStep step = ClaimStepFor(StageOf(record), IsResultListed(), RewardClaimAnswer::None);
        // Without a result, the adapter answers that none could be resolved, and the reward waits for one.
        if (step == RewardClaimStep::Keep) return TournamentBackendManager::Instance()->ClaimResult({}, onError);
        TakeClaimStep(step, record, UnlistedReason, onClaimed, onError);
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

void LeaderBoardManager::TakeClaimStep(RewardClaimStep step, const RaceRewardRecord& pending, const std::string& reason,
                                       Callback<RewardList> onPaid, Callback<std::string> onError) {
    switch (step) {
        case RewardClaimStep::Claim: return SendRaceEndRewardClaim(pending, onPaid, onError);
        case RewardClaimStep::Keep: return onError(reason);
        case RewardClaimStep::Pay: return PayPendingRaceEndReward(pending, onPaid, onError);
        case RewardClaimStep::End:
            Log::Warning("The race's reward of cycle {} ends unclaimed: {}", pending.cycleIndex, reason);
            SettlePendingRaceEndReward(pending);
            return onError(reason);
    }
}

void LeaderBoardManager::SendRaceEndRewardClaim(const RaceRewardRecord& pending, Callback<RewardList> onPaid,
                                                Callback<std::string> onError) {
    // The answer is read against the stage before this claim: whether an earlier one went out.
    const RewardClaimStage stage = StageOf(pending);
    AdvanceStage(pending, RewardClaimStage::Sent);
    // The claim goes out with the next frame, once the save holds that it has: a kill may then cut off its answer,
    // but never leaves a claim that the save does not know of.
    StartTask(this, [=, this]() -> Task {
        co_await NextFrame();
        const auto backend = TournamentBackendManager::Instance();
        if (!backend) co_return onError("TournamentBackendManager is not available while claiming race end rewards.");
        const auto answered = [=, this](RewardClaimAnswer answer, const std::string& reason) {
            TakeClaimStep(ClaimStepFor(stage, true, answer), pending, reason, onPaid, onError);
        };
        backend->ClaimResult({this, [=] { answered(RewardClaimAnswer::Taken, {}); }},
                             {this, [=](const std::string& reason) { answered(RewardClaimAnswer::Failed, reason); }}, 0,
                             {this, [=](const std::string& reason) { answered(RewardClaimAnswer::Gone, reason); }});
    });
}

void LeaderBoardManager::PayPendingRaceEndReward(const RaceRewardRecord& pending, Callback<RewardList> onPaid,
                                                 Callback<std::string> onError) {
    const auto& tiers = Config().rewardTiers;
    if (pending.tierIndex >= std::ssize(tiers)) return onError("Race end reward tier is unknown.");
    const RewardList items = ItemsOf(tiers[static_cast<std::size_t>(pending.tierIndex)]);
    if (const char* refusal = PayRefusal(pending, items)) return onError(refusal);
    // A reward whose record outlived its settling is shown again, and not paid twice. Paying and settling are one
    // frame's changes, so one commit of the save.
    if (!IsClaimed(pending.stableId, pending.cycleIndex)) {
        Log::Info("The race's reward of cycle {} is paid", pending.cycleIndex);
        for (const GrantedItem& item : items) Grants::Give(item, RaceEndRewardSource);
    }
    SettlePendingRaceEndReward(pending);
    onPaid(items);
}

void LeaderBoardManager::SettlePendingRaceEndReward(const RaceRewardRecord& pending) {
    MarkClaimed(pending.stableId, pending.cycleIndex);
    Storage::DeleteRaceGlobalKey(RewardClaimStageKey(pending.stableId, pending.cycleIndex));
    DeleteRecord(RewardCandidateKey);
    DeleteRecord(PendingRewardPopupKey);
    _hasQueuedPendingRaceEndRewardPopup = false;
}

void ToastRaceEndRewardEnded(const std::string& reason) {
    if (DialogueBoxManager::Instance()) Toast("No reward is left to claim for this race. Reason:", reason);
}

}  // namespace qs
