/*
 * Runs the mission panel for one cycle of a growth event: it finds the open window, fetches that
 * window's saved progress, draws the mission rows and the round reward, and pays claims. OpenPanel
 * fills `_config`, `_window` and `_save`, which the refresh methods read, so they must not run
 * before it has succeeded. A claim is marked in `_save` by GrowthMissions, which also decides
 * whether it is allowed, and ends in AfterClaim, which redraws the panel and tells the tabs,
 * badges and event list. A tick each second moves the countdown and returns to the list when the
 * window ends.
 */
#include "game/events/growth/growth_content_panel_manager.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/flow/level_manager.h"
#include "game/events/growth/growth_content_save_manager.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/events/growth/growth_mission_rules.h"
#include "game/events/growth/growth_pack_manager.h"
#include "game/events/growth/growth_panel_tools.h"
#include "game/events/growth/growth_timed_panel_manager.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "services/publisher/analytics.h"

namespace qs {

using namespace GrowthUi;

void GrowthContentPanelManager::OpenPanel(const GrowthEventConfig* config, int cycleIndex) {
    // A call while the panel is open changes nothing, so the event cannot be swapped under the
    // rows on show.
    if (!config || _isPanelOpened) return;
    _config = ConfigRow<GrowthEventConfig>::Of(&GrowthEventManager::Events, config);
    _cycleIndex = cycleIndex;
    // Cleared so that the window of an earlier opening cannot pass for this one when the search
    // finds none.
    _window.reset();
    if (const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance()) {
        scheduler->RefreshAt(Now());
        std::optional<GrowthEventWindow> sameEvent;
        for (int i = 0; i < scheduler->ActiveEventCount(); ++i) {
            const GrowthEventWindow window = scheduler->GetActiveWindow(i);
            if (window.Config != _config) continue;
            // The cycle asked for wins; the first open window of the same event is kept in case
            // that cycle is not open.
            if (window.CycleIndex == cycleIndex) _window = window;
            if (!sameEvent) sameEvent = window;
        }
        if (!_window) _window = sameEvent;
    }
    // An event whose window has ended goes back to the list.
    if (!_window) return;
    // The cycle follows the window: a request for cycle 4 while only 5 is open goes on with 5, so
    // the analytics name the cycle whose save is used.
    _cycleIndex = _window->CycleIndex;

    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance()) list->ClosePanel();
    if (const Ref<GrowthSwitchController> tabs = GrowthSwitchController::Instance()) tabs->Init();
    view_.root->SetActive(true);
    // Read once, before the first opening animation; a later reading could catch a position that
    // an animation left behind.
    if (!openRest_) openRest_ = view_.root->AnchoredPosition();
    PlayOpen(*view_.root, *openRest_);
    _save = GrowthContentSaveManager::GetOrCreate(_window->InstanceKey(), config->RoundCount(), 0, ActiveKeys());
    if (GrowthMissions::FitToConfig(*config, _save)) Save();
    // Set before Rebuild, which can reach ClosePanel when the window has just ended; ClosePanel
    // does nothing while this is false.
    _isPanelOpened = true;
    Rebuild();
    view_.missions->ScrollToTop();
    // Gathered after Rebuild, as that is what creates the rows on the first opening.
    std::vector<Ref<Node>> rows;
    for (const Ref<Row>& row : rowPool_.Objects) rows.push_back(row ? row->view.node : Ref<Node>());
    StartRoutine(PlayRowIntros(std::move(rows)));
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &GrowthContentPanelManager::HandleOnSecondsTick);
    // The bar shows what the round pays.
    const GrowthRoundCompleteStruct* round = GrowthMissions::CurrentRound(*config, _save);
    ShowCurrencies(round ? CurrenciesOf(round->roundCompleteInventoryItems) : std::vector<CurrencyType>{});
}

// Goes back to the event list, unlike ClosePanelGoWithAnim, which only takes this panel down.
void GrowthContentPanelManager::ClosePanel() {
    if (!_isPanelOpened) return;
    ClosePanelGoWithAnim();
    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance()) list->OpenPanel();
}

void GrowthContentPanelManager::ClosePanelGoWithAnim() {
    if (!_isPanelOpened) return;
    _isPanelOpened = false;
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &GrowthContentPanelManager::HandleOnSecondsTick);
    std::vector<Ref<Node>> rows;
    for (const Ref<Row>& row : rowPool_.Objects) rows.push_back(row ? row->view.node : Ref<Node>());
    EndRowIntros(rows);
    // Completed before the root is hidden, so the next opening does not start with a tween half
    // done.
    Tween::CompleteAll(*view_.root);
    view_.root->SetActive(false);
}

void GrowthContentPanelManager::Save() {
    if (!GrowthContentSaveManager::Instance()) return;
    GrowthContentSaveManager::Upsert(_save, ActiveKeys());
}

bool GrowthContentPanelManager::HasClaimableMission() const {
    return _config && GrowthMissions::HasClaimableMission(*_config, _save);
}

bool GrowthContentPanelManager::HasClaimableRoundReward() const {
    return _config && GrowthMissions::HasClaimableRoundReward(*_config, _save);
}

void GrowthContentPanelManager::Rebuild() {
    if (!_window) return ClosePanel();
    view_.titleText->SetText(_config->EventName.empty() ? "Event" : _config->EventName);
    view_.eventImage->sprite = _config->Icon;
    // Called by hand so that the countdown is right at once and not only at the next tick. It
    // closes the panel if the window is already over.
    HandleOnSecondsTick();
    RefreshMissionsUiOnly();
    RefreshRoundCompletionUiOnly();
}

void GrowthContentPanelManager::RefreshMissionsUiOnly() {
    const GrowthRoundCompleteStruct* round = GrowthMissions::CurrentRound(*_config, _save);
    const int count = GrowthMissions::MissionCount(*_config, _save);
    // The pool is built at the first refresh and kept for later rounds and events, so a row must
    // not hold on to data of the event it was made for.
    if (!rowPool_.Parent) {
        rowPool_ = BasicPool<Row>(
            [this](Node& parent) -> Row& {
                const GrowthMissionRowView row = BuildGrowthMissionRowView(parent);
                // Made once for each mission's place; the actions read the bound event when pressed.
                const int index = Count(rowPool_.Objects);
                // `index` is the pool's size before this row joins it: 0 for the first, 1 for the
                // second. Row i therefore claims mission i, and this stays true because the
                // sorting below changes the order on screen but not the order in Objects.
                row.itemButton->onClickBound.Add(this, [this, index] { TryClaimMission(index); });
                row.goButton->onClickBound.Add(this, [this, index] {
                    TheEvents<QuestEvents>().OnGrowthGoQuestRequested.Invoke(_config->goTarget, index);
                });
                return row.node->Add<Row>(row);
            },
            *view_.missions->content, 0);
    }
    // Closing all rows before taking `count` of them leaves the surplus closed when a round has
    // fewer missions than the one before.
    rowPool_.CloseAll();
    for (int i = 0; i < count; ++i) rowPool_.GetInstance();
    const std::vector<Ref<Row>>& rows = rowPool_.Objects;
    // Unclaimed missions first, each group in mission order.
    int slot = 0;
    // The first pass places the unclaimed rows and the second the claimed ones: with only mission
    // 0 of three claimed, the order becomes 1, 2, 0.
    for (const bool claimed : {false, true}) {
        for (int i = 0; i < count; ++i) {
            if (GrowthMissions::IsMissionClaimed(_save, i) == claimed) rows[i]->view.node->SetSiblingIndex(slot++);
        }
    }
    for (int i = 0; i < count; ++i) {
        const GrowthMissionRowView& row = rows[i]->view;
        // `round` is not tested for null here; the loop relies on MissionCount being 0 when there
        // is no current round.
        const GrowthMissionStruct& mission = round->growthMissionStructs[i];
        const int target = GrowthMissions::Target(mission);
        // One counter serves all missions of the round, each with its own target: a progress of 12
        // completes targets 5 and 10 but not 20.
        const bool completed = _save.Progress >= target;
        const bool claimable = completed && !GrowthMissions::IsMissionClaimed(_save, i);
        row.missionText->SetText(MissionText(_config->missionStr, target));
        ShowMissionProgress(*row.fillSlider, _save.Progress, target);
        ShowBoxes(row.inventoryItemBoxes,
                  GrowthMissions::Rewards(mission.growthMissionCompleteInventoryItems,
                                          mission.growthMissionCompleteInventoryItemsRewardAmounts));
        // Completed but not claimable means already claimed; the stamp below uses the same test.
        for (const Ref<InventoryItemBox>& box : row.inventoryItemBoxes) box->SetCheckMark(completed && !claimable);
        row.completeStampGo->SetActive(completed && !claimable);
        row.exclamationMark->ToggleExlamation(claimable);
        row.itemButton->node().SetActive(claimable);
        // Needs an unfinished mission, while the item button needs a finished one, so the two are
        // never shown together.
        const bool canGo = !completed && _config->goTarget != GrowthGoTarget::None;
        row.goButton->node().SetActive(canGo);
    }
}

void GrowthContentPanelManager::RefreshRoundCompletionUiOnly() {
    // A redraw can also write the save: a true result means that the notified mark has to be
    // stored.
    if (GrowthMissions::MarkRoundCompleteNotified(*_config, _save)) Save();
    const bool allDone = GrowthMissions::AllRoundsDone(*_config, _save);
    const bool canClaim = HasClaimableRoundReward();
    view_.roundHeaderText->SetText(GrowthMissions::RoundHeaderText(*_config, _save));
    const GrowthRoundCompleteStruct* round = GrowthMissions::CurrentRound(*_config, _save);
    ShowBoxes(view_.middleBoxes, round ? GrowthMissions::Rewards(round->roundCompleteInventoryItems,
                                                                 round->roundCompleteInventoryItemsRewardAmounts)
                                       : std::vector<std::pair<CurrencyType, int>>{});
    // One of three things is shown: this button while the round is unclaimed, the stamp once it is
    // claimed, or the closing message when all rounds are done. The button appears before the
    // reward is earned too, but cannot be pressed until then.
    view_.roundClaimButton->node().SetActive(!allDone && !GrowthMissions::IsRoundClaimed(_save));
    view_.roundClaimButton->interactable = canClaim;
    view_.roundClaimButton->SetAffordable(canClaim);
    view_.roundClaimExclamation->ToggleExlamation(canClaim);
    view_.completedStamp->SetActive(!allDone && GrowthMissions::IsRoundClaimed(_save));
    view_.allRoundsComplete->SetActive(allDone);
    view_.completedText->node().SetActive(!allDone);
    view_.completedText->SetText(fmt::format("Missions {}/{}", GrowthMissions::CompletedCount(*_config, _save),
                                             GrowthMissions::MissionCount(*_config, _save)));
}

void GrowthContentPanelManager::HandleOnSecondsTick() {
    if (!_window) return;
    const DateTime now = Now();
    // The end is excluded from the window, so the panel closes at that very second; closing also
    // removes this listener.
    if (now >= _window->EndLocal) return ClosePanel();
    view_.endTimeText->SetText(MissionEndTimeText(GetSecondsUntil(_window->EndLocal, now)));
}

void GrowthContentPanelManager::GrantMissionRewards(const std::vector<CurrencyType>& items,
                                                    const std::vector<int>& amounts) {
    Grant(GrowthMissions::Rewards(items, amounts), MissionRewardSource);
}

void GrowthContentPanelManager::TryClaimMission(int mission) {
    // ClaimMission both checks and marks the claim, so a false result, as for a second press, pays
    // nothing.
    if (!_config || !GrowthMissions::ClaimMission(*_config, _save, mission)) return;
    // The claim is put on record before anything is paid.
    Save();
    const GrowthMissionStruct& data = GrowthMissions::CurrentRound(*_config, _save)->growthMissionStructs[mission];
    GrantMissionRewards(data.growthMissionCompleteInventoryItems,
                        data.growthMissionCompleteInventoryItemsRewardAmounts);
    Analytics::Event("growth_mission_reward_claimed", AnalyticsLevel(),
                     {{"event_type", EventTypeName(_config.Get())},
                      {"cycle_index", _cycleIndex},
                      {"round_index", _save.RoundIndex},
                      {"mission_index", mission}});
    AfterClaim();
    // Played after the redraw, and on the row found by mission number, wherever the sorting has
    // now put it on screen.
    PlayItemBoxesAnimation(rowPool_.Objects[mission]->view.inventoryItemBoxes);
}

void GrowthContentPanelManager::TryClaimCurrentRoundReward() {
    if (!_config) return;
    // Taken before the advance below, after which CurrentRound would no longer mean the round
    // being paid.
    const GrowthRoundCompleteStruct* round = GrowthMissions::CurrentRound(*_config, _save);
    if (!round || !GrowthMissions::ClaimRoundReward(*_config, _save)) return;
    GrantMissionRewards(round->roundCompleteInventoryItems, round->roundCompleteInventoryItemsRewardAmounts);
    // Sent before the advance, so `round_index` names the claimed round: claiming round 0 reports
    // 0, not 1.
    Analytics::Event("growth_round_reward_claimed", AnalyticsLevel(),
                     {{"event_type", EventTypeName(_config.Get())},
                      {"cycle_index", _cycleIndex},
                      {"round_index", _save.RoundIndex},
                      {"total_rounds", _config->RoundCount()}});
    Save();
    // The claim is already stored by now, so the last round, with nothing to advance to, needs no
    // second save. When there is a next round, its start is stored too and the list goes back to
    // the top.
    if (GrowthMissions::AdvanceToNextRound(*_config, _save)) {
        Save();
        view_.missions->ScrollToTop();
    }
    AfterClaim();
}

// Both halves are redrawn because a claim changes more than its own row: the order of the rows,
// and after a round reward the missions themselves.
void GrowthContentPanelManager::AfterClaim() {
    RefreshMissionsUiOnly();
    RefreshRoundCompletionUiOnly();
    if (const Ref<GrowthSwitchController> tabs = GrowthSwitchController::Instance()) tabs->RefreshExclamations();
    // The claim is saved: the badges may go out.
    TheEvents<QuestEvents>().OnGrowthRewardClaimed.Invoke();
    // The event list has exclamation marks of its own, apart from those on the tabs.
    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance())
        list->RefreshExclamationMarksNow();
}

}  // namespace qs
