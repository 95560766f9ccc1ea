#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/events/timed/timed_event_rules.h"
#include "game/events/timed/timed_events_layout.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

class RewardsRow;

/// The timed event of this scene, its fund and the page that shows the fund's track. The runs of Normal levels fill it.
class TimedEventsPanel : public MonoSingleton<TimedEventsPanel> {
public:
    void Init();

    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return isPanelOpen; }

    /// Claims every cell that can be claimed, free and paid, in one go.
    void ClaimAllClaimable();
    void ActivateFund();

    int GetClaimableRewardCount() const;
    int GetFundLevel() const { return saveData.progressLevel; }
    /// Nothing in the game asks from outside yet; the panel reads its record itself.
    bool IsFundPurchased() const { return saveData.isFundPurchased; }
    /// None while no event runs.
    const std::optional<TimedEventConfig>& GetCurrentTimedEventConfig() const { return currentEventConfig; }
    /// Nothing in the game shows the sum yet.
    std::map<RewardType, int> GetTotalPaidRewardsCount() const;
    /// The seconds until the event ends; below 1 once it has.
    int RemainingSeconds() const;

    void IncrementFundProgress(int amount);
    void IncrementFundProgress() { IncrementFundProgress(1); }
    void SaveFundProgressEndOfTheLevel();

    const TimedEventsView* View() const { return view_ ? &*view_ : nullptr; }
    const std::vector<Ref<RewardsRow>>& Rows() const { return rewardsRowPool.Objects; }

private:
    void LoadData();
    void SaveData();
    void OpenFund();
    void PopulateRewardsRow();
    void SetLevel();
    void OnSecondsTick();

    std::optional<TimedEventConfig> currentEventConfig;
    TimedEventFundSaveData saveData;
    TimedEventManualEventSaveData manualEventSaveData;
    bool hasSaveData_ = false;
    int inLevelProgress = 0;
    bool isPanelOpen = false;

    /// Built on the first opening.
    std::optional<TimedEventsView> view_;
    /// Made with the view. Row i of the track is always shown by the pool's row i.
    BasicPool<RewardsRow> rewardsRowPool;
    ModalScope modal_;
};

}  // namespace qs
