#pragma once

#include "game/core/config/raid_data.h"
#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/race/raids/raid_difficulty_layout.h"

namespace qs {

class InventoryItemBox;

/// Offers a raid to play, sweep or quick-win. The selector only browses the levels reached:
/// a challenge always plays the highest.
class RaidDifficultySelectionPanel : public MonoSingleton<RaidDifficultySelectionPanel> {
public:
    /// Opens on the highest level, also while it is open.
    void OpenPanel(const RaidData& raid);
    void ClosePanel();

    void SelectPreviousDifficulty() { Select(selectedDifficultyIndex - 1); }
    void SelectNextDifficulty() { Select(SaturatingAdd(selectedDifficultyIndex, 1)); }

    void HandleOnChallengeButtonClick();
    /// A ticket for the rewards of a cleared level.
    void HandleOnSweepButtonClick();
    /// A ticket for clearing the highest level, for a player who has its recommended battle power.
    void HandleOnQuickWinButtonClick();
    void TryWatcheRewardedAdForTicketRefill();
    void RefillTickets();

private:
    void BuildView();
    void Select(int difficulty);
    void Redraw();
    void HandleDifficultyElements();
    void ShowRewards();
    void HandleButtons();
    void HandleQuickWinButton();

    int TopLevel() const;
    bool IsTopLevelSelected() const { return selectedDifficultyIndex == TopLevel(); }

    RaidData currentRaidData;
    int selectedDifficultyIndex = 0;
    /// Built when it is first opened.
    RaidDifficultyView view_;
    BasicPool<InventoryItemBox> inventoryItemBoxPool;
};

}  // namespace qs
