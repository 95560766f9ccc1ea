#pragma once

#include <string>
#include <vector>

#include "game/race/end/race_end_rules.h"
#include "game/shop/popups/popup_offer.h"
#include "game/social/game/leader_board_manager.h"

namespace qs {

class InventoryItemBox;
class Text;

/// After a race cycle: the player's final place and the rewards of the tier it earned, with a button that claims
/// them. Closing tells the leaderboard whether they were taken, so that an unclaimed reward comes again.
class RaceEndPopupOffer : public PopupOffer {
public:
    /// Two rows of two: twice what the richest tier pays.
    static constexpr int BoxCount = 4;

    using PopupOffer::PopupOffer;

    /// Filled in order; the rest are switched off.
    std::vector<Ref<InventoryItemBox>> totalRewardsBoxes;
    RaceEndRewardRows rows;
    Ref<Text> raceRankText;

    void OpenPopup() override;
    /// Once; tells the leaderboard first.
    void ClosePopup() override;
    void OnClickClaimButton();
    /// For tests; nothing in the game asks.
    bool IsClaimingReward() const { return isClaimingReward; }

    /// Shows the rewards of the tier that the leaderboard queued, which it takes; gives how many show.
    int SetRewardBoxes();
    /// Asks the tournament for the final place.
    void SetRaceRankText();

private:
    static bool IsBoardOfALaterCycle();
    void OnClaimed(const LeaderBoardManager::RewardList& rewards);
    void OnClaimFailed(const std::string& reason);

    bool shouldConsumePendingReward = false;
    bool isClaimingReward = false;
};

/// Registers the popup with the queue that the leaderboard asks to show it.
void BuildRaceEndPopup();

}  // namespace qs
