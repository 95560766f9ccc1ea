/*
 * Runs the quest window of a gacha event week: it builds a row for each mission, orders the rows
 * by state and pays out claims. A request event opens the window, Init picks the week and quest
 * table, and Refresh fills the rows from the shared GachaQuestDataManager. The panel reaches that
 * store through Store(), which binds it to the panel's week before it is read or written. A tap on
 * a claim button leads to TryClaimMission, which checks the state again, records the claim, grants
 * the rewards and redraws the list.
 */
#include "game/events/gacha/gacha_quest_panel_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/ui/scroll_view.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/flow/level_manager.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_go_panel_manager.h"
#include "game/events/gacha/gacha_panel_manager.h"
#include "game/events/gacha/gacha_panel_tools.h"
#include "game/events/growth/growth_panel_tools.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "services/publisher/analytics.h"

namespace qs {

GachaQuestView BuildGachaQuestView(Node& layer) {
    const GachaSideView side = BuildGachaSideView(layer, "Quests", Theme::Green);
    return {.side = side, .quests = kit::ScrollList(*side.body, Theme::Gap)};
}

// Runs again on the same row at each refresh, so every part is set both ways, shown or hidden, and
// nothing from the previous state stays. RefreshItems passes isCanCompletable as "completed and
// not yet claimed".
void GachaQuestItemController::Init(const std::string& missionTextStr,
                                    const std::vector<std::pair<CurrencyType, int>>& rewards, bool isMissionCompleted,
                                    bool isCanCompletable, bool isMissionClaimed, Callback<> itemButtonAction,
                                    int progress, int target, Callback<> goQuestButtonAction) {
    view_.missionText->SetText(missionTextStr);
    GrowthUi::ShowMissionProgress(*view_.fillSlider, progress, target);
    // Only as many boxes as there are rewards with amounts.
    GrowthUi::ShowBoxes(view_.inventoryItemBoxes, rewards);
    view_.completeStampGo->SetActive(isMissionClaimed);
    for (const Ref<InventoryItemBox>& box : view_.inventoryItemBoxes) box->SetCheckMark(isMissionClaimed);
    view_.itemButton->node().SetActive(isCanCompletable);
    view_.exclamationMark->ToggleExlamation(isCanCompletable);
    // Old handlers go first even when the row can't be claimed. Otherwise each refresh would add
    // one more, and a single tap would run several claims.
    view_.itemButton->onClickBound.RemoveAll(this);
    if (isCanCompletable) view_.itemButton->onClickBound.Add(this, std::move(itemButtonAction));
    // An empty callback means the mission has no go target, so the button is hidden for it as well
    // as for completed missions.
    const bool canGo = !isMissionCompleted && goQuestButtonAction;
    view_.goButton->node().SetActive(canGo);
    view_.goButton->onClickBound.RemoveAll(this);
    if (canGo) view_.goButton->onClickBound.Add(this, std::move(goQuestButtonAction));
}

void GachaQuestItemController::PlayItemBoxesAnimation() { GrowthUi::PlayItemBoxesAnimation(view_.inventoryItemBoxes); }

GachaQuestPanelManager::GachaQuestPanelManager(const GachaQuestView& view) : view_(view) {
    view_.side.popup.close->onClickBound.Add(this, &GachaQuestPanelManager::ClosePanel);
}

// Removing before adding leaves a single handler even if the component is enabled twice in a row.
void GachaQuestPanelManager::OnEnable() {
    QuestEvents& events = TheEvents<QuestEvents>();
    events.OnGachaQuestsPanelRequested.Remove(this, &GachaQuestPanelManager::OpenPanel);
    events.OnGachaQuestsPanelRequested.Add(this, &GachaQuestPanelManager::OpenPanel);
}

void GachaQuestPanelManager::OnDisable() {
    TheEvents<QuestEvents>().OnGachaQuestsPanelRequested.Remove(this, &GachaQuestPanelManager::OpenPanel);
    // The tick handler is added by OpenPanel, so it must go here too in case the component is
    // disabled while the window is open.
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &GachaQuestPanelManager::HandleOnSecondsTick);
}

void GachaQuestPanelManager::Init(ConfigRow<GachaEventConfig> config, int weekIndex,
                                  ConfigRow<GachaQuestConfig> questConfigOverride) {
    week_.Bind(config, weekIndex, eventConfig);
    const Ref<GachaQuestDataManager> store = GachaQuestDataManager::Instance();
    // A given table wins, then the store's table for the event's kind, with Default standing in
    // when there is no event. Without a store the row stays empty, and Refresh then shows no
    // missions.
    _questConfig = questConfigOverride ? questConfigOverride
                   : store ? store->GetQuestConfig(week_.config ? week_.config->EventType : GachaEventType::Default)
                           : ConfigRow<GachaQuestConfig>();
    view_.side.titleText->SetText("Quests");
    if (week_.config) view_.side.eventImage->sprite = week_.config->Icon;
    // Called by hand so the end time is right at once instead of after the next tick.
    HandleOnSecondsTick();
    Refresh();
}

// Call this instead of Instance() for any read or write of quest state in this class. Binding to
// the same week again keeps the store's caches, so frequent calls don't read the stored values
// anew. The result is null when the store doesn't exist.
Ref<GachaQuestDataManager> GachaQuestPanelManager::Store() {
    const Ref<GachaQuestDataManager> store = GachaQuestDataManager::Instance();
    // The tracker and the badges bind it to their weeks: this panel reads and claims on its own.
    if (store) store->Init(week_.config, week_.weekIndex, _questConfig);
    return store;
}

void GachaQuestPanelManager::Refresh() {
    const int missions = _questConfig ? Count(_questConfig->Missions) : 0;
    // Rows are added but not destroyed: after a table of 5 missions, one of 3 reuses the first
    // three and hides the other two below. Nodes and controllers are pushed together, so one index
    // names both and also the mission.
    while (Count(_items) < missions) {
        const GrowthMissionRowView row = BuildGrowthMissionRowView(*view_.quests->content);
        kit::Named("Quest", *row.node);
        _itemNodes.push_back(row.node);
        _items.push_back(row.node->Add<GachaQuestItemController>(row));
    }
    for (int i = 0; i < Count(_items); ++i) _itemNodes[i]->SetActive(i < missions);
    RefreshItems();
    ApplyLayout();
}

void GachaQuestPanelManager::RefreshItems() {
    const Ref<GachaQuestDataManager> store = Store();
    if (!store || !_questConfig) return;
    // The smaller count guards both lists, since TryClaimMission calls this without going through
    // Refresh to add rows.
    for (int i = 0; i < std::min(Count(_items), Count(_questConfig->Missions)); ++i) {
        const GachaQuestMission& mission = _questConfig->Missions[i];
        const bool completed = store->IsMissionCompleted(i), canClaim = store->CanClaim(i);
        Callback<> claim, go;
        // The callback keeps the index, not the mission, and TryClaimMission looks it up and
        // checks it again at the time of the tap.
        if (canClaim) claim = {this, [this, i] { TryClaimMission(i); }};
        if (!completed && mission.GoTarget != GachaQuestGoTarget::None)
            go = {this, [this, i, target = mission.GoTarget] { HandleGoQuestRequested(target, i); }};
        _items[i]->Init(GrowthUi::MissionText(mission.MissionDescription, mission.EffectiveTarget()),
                        GachaQuests::Rewards(mission), completed, canClaim, store->IsMissionClaimed(i),
                        std::move(claim), store->GetProgress(i), mission.EffectiveTarget(), std::move(go));
    }
}

void GachaQuestPanelManager::ApplyLayout() {
    const Ref<GachaQuestDataManager> store = Store();
    const int missions = _questConfig ? std::min(Count(_questConfig->Missions), Count(_items)) : 0;
    // Slots start at 0 and keep that value if there is no store to sort by.
    _displayIndexByMission.assign(missions, 0);
    if (!store) return;
    // The three passes exclude each other, so each mission gets exactly one slot, and missions of
    // equal state keep their table order. With mission 0 claimed, 1 and 3 in progress and 2
    // claimable, pass 0 gives mission 2 slot 0, pass 1 gives missions 1 and 3 slots 1 and 2, and
    // pass 2 gives mission 0 slot 3. The result is {3, 1, 0, 2}.
    int next = 0;
    // Claimable, then in progress, then claimed.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < missions; ++i) {
            const bool claimable = store->CanClaim(i), claimed = store->IsMissionClaimed(i);
            if ((pass == 0 && claimable) || (pass == 1 && !claimable && !claimed) || (pass == 2 && claimed))
                _displayIndexByMission[i] = next++;
        }
    }
    // Slots are filled in rising order, so moving a row into place doesn't shift the ones already
    // placed before it. Hidden surplus rows end up behind them.
    for (int slot = 0; slot < missions; ++slot) {
        for (int i = 0; i < missions; ++i) {
            if (_displayIndexByMission[i] == slot) _itemNodes[i]->SetSiblingIndex(slot);
        }
    }
}

int GachaQuestPanelManager::GetDisplayIndexForMission(int missionIndex) const {
    // An index outside the last layout comes back unchanged.
    return HasIndex(_displayIndexByMission, missionIndex) ? _displayIndexByMission[missionIndex] : missionIndex;
}

void GachaQuestPanelManager::OpenPanel() {
    if (week_.IsOpen()) return;
    if (const auto go = GachaGoPanelManager::Instance()) go->Init();
    // Passes the panel's own binding back in, which reloads the title, the icon and the rows for
    // the week it already had.
    Init(week_.config, week_.weekIndex);
    week_.Open(view_.side, CurrencyType::GachaToken);
    view_.quests->ScrollToTop();
    AppEvents& events = TheEvents<AppEvents>();
    // The same remove-then-add as in OnEnable; the end time is updated by ticks only between
    // opening and closing.
    events.OnSecondsTick.Remove(this, &GachaQuestPanelManager::HandleOnSecondsTick);
    events.OnSecondsTick.Add(this, &GachaQuestPanelManager::HandleOnSecondsTick);
}

void GachaQuestPanelManager::ClosePanel() {
    // A false result means there was nothing to close, and the tick handler is then left alone.
    if (!week_.Close(view_.side)) return;
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &GachaQuestPanelManager::HandleOnSecondsTick);
}

void GachaQuestPanelManager::HandleOnSecondsTick() { week_.ShowEndTime(view_.side); }

void GachaQuestPanelManager::HandleGoQuestRequested(GachaQuestGoTarget target, int missionIndex) {
    // RefreshItems makes no go callback for None, so this check is for other callers of the public
    // method.
    if (target != GachaQuestGoTarget::None)
        TheEvents<QuestEvents>().OnGachaGoQuestRequested.Invoke(target, missionIndex);
}

void GachaQuestPanelManager::TryClaimMission(int missionIndex) {
    const Ref<GachaQuestDataManager> store = Store();
    if (!store || !_questConfig) {
        return Log::Warning("TryClaimMission blocked: missing data/config (missionIndex={}).", missionIndex);
    }
    if (!HasIndex(_questConfig->Missions, missionIndex)) {
        Log::Warning("TryClaimMission blocked: missionIndex out of range (missionIndex={}, missionsCount={}).",
                     missionIndex, Count(_questConfig->Missions));
        // The rows no longer fit the table, so they are redrawn and sorted before leaving.
        RefreshItems();
        return ApplyLayout();
    }
    // The button may have been drawn from an older state, so the store decides again. This also
    // refuses a second tap on a mission already claimed.
    if (!store->CanClaim(missionIndex)) {
        return Log::Warning("TryClaimMission blocked: CanClaim=false (missionIndex={}, completed={}, claimed={}).",
                            missionIndex, store->IsMissionCompleted(missionIndex),
                            store->IsMissionClaimed(missionIndex));
    }
    const GachaQuestMission& mission = _questConfig->Missions[missionIndex];
    // The claim is recorded and flushed before the grant, so a call that comes back here during
    // the grant finds CanClaim false and can't pay twice.
    store->SetMissionClaimed(missionIndex, true, true);
    GachaUi::Grant(GachaQuests::Rewards(mission), QuestRewardSource);
    Analytics::Event("gacha_quest_reward_claimed", AnalyticsLevel(),
                     {{"event_type", week_.config ? std::string(EnumName(week_.config->EventType)) : "Unknown"},
                      {"week_index", week_.weekIndex},
                      {"mission_index", missionIndex},
                      {"target_amount", mission.TargetAmount}});
    // The new state is drawn and the row moved to its claimed place before the animation plays and
    // listeners hear of the claim.
    RefreshItems();
    ApplyLayout();
    if (HasIndex(_items, missionIndex)) _items[missionIndex]->PlayItemBoxesAnimation();
    if (const auto draws = GachaPanelManager::Instance()) draws->RefreshQuestExclamationMark();
    TheEvents<QuestEvents>().OnGachaQuestMissionClaimed.Invoke(mission);
}

}  // namespace qs
