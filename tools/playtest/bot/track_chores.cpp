/*
 * Claims what the event fund, the shop's funds and the season pass have ready. Each of the three
 * starts from the manager's or panel's own claim counts and returns without a tap if they are zero
 * or its button cannot be tapped. Once the page is open, FirstReachedCell picks the one cell to
 * tap from the rows. ClearTheWay then closes what was opened.
 */
#include "playtest/bot/track_chores.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "game/events/timed/timed_events_panel.h"
#include "game/shop/funds/funds_manager.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/pass/quest_label.h"
#include "game/shop/tracks/rewards_row.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/pacing.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

/// The first cell that a claim would take, in the order of the track.
Ref<ClaimableRewardLabel> FirstReachedCell(const std::vector<Ref<RewardsRow>>& rows) {
    // A row is finished before the next begins: a claimable exclusive cell in the first row comes
    // before a free one in the second. Paid and exclusive cells must also be active.
    for (const Ref<RewardsRow>& row : rows) {
        if (row->freeRewardLabel->rewardState == RewardState::Claimable) return row->freeRewardLabel;
        for (const auto* cells : {&row->paidRewardLabels, &row->exclusiveRewardLabels}) {
            for (const Ref<ClaimableRewardLabel>& cell : *cells) {
                if (cell->node().IsActive() && cell->rewardState == RewardState::Claimable) return cell;
            }
        }
    }
    return nullptr;
}

// Daily quests come before seasonal ones. A completed quest whose action button is inactive is
// skipped, and null ends the claiming loop.
Ref<QuestLabel> FirstClaimableQuest(const BattlePassPanel& pass) {
    for (const auto* labels : {&pass.DailyQuestLabels(), &pass.SeasonalQuestLabels()}) {
        for (const Ref<QuestLabel>& label : *labels) {
            if (label->ActionButton()->node().IsActive() && label->State() == QuestState::Completed) return label;
        }
    }
    return nullptr;
}

}  // namespace

/// One tap on a reached cell claims the whole track.
void ClaimTimedEventFund(Driver& driver) {
    const Ref<TimedEventsPanel> fund = TimedEventsPanel::Instance();
    if (!fund || fund->GetClaimableRewardCount() == 0 || !Sight::TapPointOfNode("TimedEvent")) return;
    TapAndLook(driver, "TimedEvent");
    if (const Ref<ClaimableRewardLabel> cell = FirstReachedCell(fund->Rows())) {
        ScrollToAndTap(driver, cell->node());
        Note(Use::Event);
    }
    ClearTheWay(driver);
}

/// Each fund with something to claim, by its kind's tab and its number's, and one tap on a reached cell.
void ClaimFunds(Driver& driver) {
    const Ref<FundsManager> funds = FundsManager::Instance();
    if (!funds || funds->GetAllClaimableRewardsCount() == 0 || !Sight::TapPointOfNode("FundsButton")) return;
    TapAndLook(driver, "FundsButton");
    for (const FundData& fund : AllFunds()) {
        if (funds->GetClaimableRewardCountInAFund(fund, false) == 0) continue;
        // The kind's tab comes first, then the number's, which counts from one: fundNumber 0 is
        // "FundNumberTab1". A tab that cannot be tapped is passed over.
        for (const std::string& tab :
             {fmt::format("{}FundTab", EnumName(fund.fundType)), fmt::format("FundNumberTab{}", fund.fundNumber + 1)}) {
            if (Sight::TapPointOfNode(tab)) TapAndLook(driver, tab);
        }
        // The rows belong to the fund on show, so if the tabs did not bring up this one, a tap
        // would claim from another. The comparison is by address, so CurrentFund has to point into
        // the list of AllFunds.
        const FundData* shown = funds->CurrentFund();
        if (shown != &fund) continue;
        if (const Ref<ClaimableRewardLabel> cell = FirstReachedCell(funds->Rows())) {
            ScrollToAndTap(driver, cell->node());
            Note(Use::Pass);
            // Done inside the loop, so that the rewards do not cover the tabs of the next fund.
            DismissRewards(driver);
        }
    }
    ClearTheWay(driver);
}

/// As its button's badge asks: claims the quests done, and then the rewards that their experience reached.
void ClaimSeasonPass(Driver& driver) {
    const Ref<BattlePassPanel> pass = BattlePassPanel::Instance();
    if (!pass || !Sight::TapPointOfNode("SeasonPassButton")) return;
    if (pass->GetClaimableQuestCount() == 0 && pass->GetClaimableRewardCount() == 0) return;
    TapAndLook(driver, "SeasonPassButton");
    if (pass->GetClaimableQuestCount() > 0) {
        TapAndLook(driver, "QuestsTab");
        constexpr int MostClaims = 20;
        for (int claim = 0; claim < MostClaims; ++claim) {
            // Searched again after each claim, since a claimed quest is no longer Completed; the
            // limit stops the loop if a tap claims nothing.
            const Ref<QuestLabel> label = FirstClaimableQuest(*pass);
            if (!label) break;
            ScrollToAndTap(driver, label->ActionButton()->node());
            Note(Use::Pass);
        }
        TapAndLook(driver, "RewardsTab");
    }
    // Read after the quests, so that cells which they have just reached are found too, even if the
    // reward count was zero at the start.
    if (const Ref<ClaimableRewardLabel> cell = FirstReachedCell(pass->Rows())) {
        ScrollToAndTap(driver, cell->node());
        Note(Use::Pass);
    }
    ClearTheWay(driver);
}

}  // namespace qs::bot
