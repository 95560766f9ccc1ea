#include "game/events/growth/growth_panels.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/ui/scroll_view.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/equipment/items/inventory_item_box.h"
#include "game/events/growth/growth_content_save_manager.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/events/growth/growth_mission_rules.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

DateTime Now() { return TimeManager::GetCurrentServerDateTime(); }

std::vector<std::uint64_t> ActiveKeys() {
    const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance();
    if (!scheduler) return {};
    scheduler->RefreshNow();
    return scheduler->ActiveKeys();
}

std::string NumberText(int value) { return std::to_string(value); }

/// Every "*" shows the target.
std::string MissionText(const std::string& pattern, int target) {
    std::string text;
    for (const char character : pattern) {
        if (character == '*')
            text += NumberText(target);
        else
            text += character;
    }
    return text;
}

void ShowBoxes(const std::vector<Ref<InventoryItemBox>>& boxes,
               const std::vector<std::pair<CurrencyType, int>>& rewards) {
    // Only as many as there are boxes, items and amounts.
    for (int i = 0; i < Count(boxes); ++i) {
        boxes[i]->node().SetActive(HasIndex(rewards, i));
        if (HasIndex(rewards, i)) boxes[i]->Setup(rewards[i].first, static_cast<float>(rewards[i].second));
    }
}

std::string EventTypeName(const GrowthEventConfig* config) {
    return config ? std::string(EnumName(config->missionType)) : "Unknown";
}

}  // namespace

// The list

void GrowthTimedPanelManager::OpenPanel() {
    if (_isPanelOpened) return;
    _isPanelOpened = true;
    view_.eventsRoot->SetActive(true);
    Rebuild();
    GameManager::Instance()->OnSecondsTick.Add(this, &GrowthTimedPanelManager::HandleOnSecondsTick);
}

void GrowthTimedPanelManager::ClosePanel() {
    if (!_isPanelOpened) return;
    _isPanelOpened = false;
    GameManager::Instance()->OnSecondsTick.Remove(this, &GrowthTimedPanelManager::HandleOnSecondsTick);
    _activeCount = 0;
    _nextBoundaryLocal.reset();
    for (const GrowthEventRowView& row : rows_) row.node->SetActive(false);
    view_.eventsRoot->SetActive(false);
}

void GrowthTimedPanelManager::Rebuild() {
    const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance();
    _activeWindows.clear();
    if (scheduler) {
        scheduler->RefreshNow();
        for (int i = 0; i < scheduler->ActiveEventCount(); ++i) {
            const GrowthEventWindow window = scheduler->GetActiveWindow(i);
            if (window.Config && Extentions::IsFeatureUnlocked(window.Config->FeatureType))
                _activeWindows.push_back(window);
        }
    }
    _activeCount = Count(_activeWindows);
    while (Count(rows_) < _activeCount) {
        const int index = Count(rows_);
        rows_.push_back(BuildGrowthEventRowView(*view_.events->content));
        // The action looks its row's window up when pressed, so it outlives rebuilds.
        rows_.back().goEventContentButton->onClickBound.Add(this, [this, index] { HandleGoEventContent(index); });
    }
    _durationCache.assign(static_cast<std::size_t>(_activeCount), {});
    for (int i = 0; i < Count(rows_); ++i) {
        const GrowthEventRowView& row = rows_[i];
        row.node->SetActive(i < _activeCount);
        if (i >= _activeCount) continue;
        const GrowthEventWindow& window = _activeWindows[i];
        const GrowthEventConfig& config = *window.Config;
        row.node->SetSiblingIndex(i);
        row.eventNameText->SetText(config.EventName);
        row.growthEventImage->sprite = config.Icon;
        _durationCache[i] = DurationText(window, true);
        row.durationText->SetText(_durationCache[i]);
        row.itemBox->Setup(CurrencyType::GrowthEventTicket,
                           static_cast<float>(GrowthMissions::CalculateTotalGrowthEventTickets(config)));
        const auto entry = GrowthContentSaveManager::TryGet(window.InstanceKey());
        const int round = entry ? entry->RoundIndex : 0;
        const bool claimed = entry && GrowthMissions::IsRoundClaimed(*entry);
        row.roundText->SetText(
            fmt::format("Round {}/{}{}", std::max(0, round) + 1, config.RoundCount(), claimed ? " done" : ""));
    }
    view_.emptyText->node().SetActive(_activeCount == 0);
    view_.events->ScrollToTop();
    UpdateItemTexts();
    RefreshExclamationMarksNow();

    // The next moment at which the list changes: a shown window's end, or the next window's start.
    const DateTime now = Now();
    _nextBoundaryLocal.reset();
    const auto consider = [&](DateTime moment) {
        if (moment > now && (!_nextBoundaryLocal || moment < *_nextBoundaryLocal)) _nextBoundaryLocal = moment;
    };
    for (const GrowthEventWindow& window : _activeWindows) consider(window.EndLocal);
    GrowthEventWindow upcoming;
    if (scheduler && scheduler->TryGetNearestUpcomingWindow(upcoming)) consider(upcoming.StartLocal);
}

void GrowthTimedPanelManager::UpdateItemTexts() {
    const DateTime now = Now();
    for (int i = 0; i < _activeCount && i < Count(rows_); ++i) {
        const std::int64_t seconds = GetSecondsUntil(_activeWindows[i].EndLocal, now);
        rows_[i].endTimeText->SetText(
            "⏱ " + Extentions::GetTimeTextFromTimeSpan(TimeSpan::FromSeconds(static_cast<double>(seconds))));
    }
}

void GrowthTimedPanelManager::HandleOnSecondsTick() {
    if (_nextBoundaryLocal && Now() < *_nextBoundaryLocal) return UpdateItemTexts();
    Rebuild();
}

void GrowthTimedPanelManager::RefreshExclamationMarksNow() {
    const Ref<GrowthPanelUIManager> root = GrowthPanelUIManager::Instance();
    if (!root || !_isPanelOpened) return;
    for (int i = 0; i < _activeCount && i < Count(rows_); ++i) {
        rows_[i].exclamationMark->ToggleExlamation(
            root->HasClaimableInContentPanel(_activeWindows[i].Config, _activeWindows[i].CycleIndex));
    }
}

void GrowthTimedPanelManager::HandleGoEventContent(int index) {
    if (index >= _activeCount) return;
    const GrowthEventWindow window = _activeWindows[index];
    if (const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance())
        tasks->OpenPanel(window.Config, window.CycleIndex);
}

// The tasks

void GrowthContentPanelManager::OpenPanel(const GrowthEventConfig* config, int cycleIndex) {
    if (!config || _isPanelOpened) return;
    _config = config;
    _cycleIndex = cycleIndex;
    _window.reset();
    if (const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance()) {
        scheduler->RefreshAt(Now());
        std::optional<GrowthEventWindow> sameEvent;
        for (int i = 0; i < scheduler->ActiveEventCount(); ++i) {
            const GrowthEventWindow window = scheduler->GetActiveWindow(i);
            if (window.Config != config) continue;
            if (window.CycleIndex == cycleIndex) _window = window;
            if (!sameEvent) sameEvent = window;
        }
        if (!_window) _window = sameEvent;
    }
    // An event whose window has ended goes back to the list.
    if (!_window) return;
    _cycleIndex = _window->CycleIndex;

    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance()) list->ClosePanel();
    view_.root->SetActive(true);
    _save = GrowthContentSaveManager::GetOrCreate(_window->InstanceKey(), config->RoundCount(), 0, ActiveKeys());
    if (GrowthMissions::FitToConfig(*config, _save)) Save();
    _isPanelOpened = true;
    Rebuild();
    view_.missions->ScrollToTop();
    GameManager::Instance()->OnSecondsTick.Add(this, &GrowthContentPanelManager::HandleOnSecondsTick);
}

void GrowthContentPanelManager::ClosePanel() {
    if (!_isPanelOpened) return;
    _isPanelOpened = false;
    GameManager::Instance()->OnSecondsTick.Remove(this, &GrowthContentPanelManager::HandleOnSecondsTick);
    view_.root->SetActive(false);
    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance()) list->OpenPanel();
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
    HandleOnSecondsTick();
    RefreshMissionsUiOnly();
    RefreshRoundCompletionUiOnly();
}

void GrowthContentPanelManager::RefreshMissionsUiOnly() {
    const GrowthRoundCompleteStruct* round = GrowthMissions::CurrentRound(*_config, _save);
    const int count = GrowthMissions::MissionCount(*_config, _save);
    while (Count(rows_) < count) {
        const int index = Count(rows_);
        rows_.push_back(BuildGrowthMissionRowView(*view_.missions->content));
        rows_.back().itemButton->onClickBound.Add(this, [this, index] { TryClaimMission(index); });
    }
    // Unclaimed missions first, each group in mission order.
    int slot = 0;
    for (const bool claimed : {false, true}) {
        for (int i = 0; i < count; ++i) {
            if (GrowthMissions::IsMissionClaimed(_save, i) == claimed) rows_[i].node->SetSiblingIndex(slot++);
        }
    }
    for (int i = 0; i < Count(rows_); ++i) {
        const GrowthMissionRowView& row = rows_[i];
        row.node->SetActive(i < count);
        if (i >= count) continue;
        const GrowthMissionStruct& mission = round->growthMissionStructs[i];
        const int target = GrowthMissions::Target(mission);
        const bool completed = _save.Progress >= target;
        const bool claimable = completed && !GrowthMissions::IsMissionClaimed(_save, i);
        row.missionText->SetText(MissionText(_config->missionStr, target));
        row.fillSlider->SetCount(std::min(_save.Progress, target), target);
        row.fillSlider->label->SetText(fmt::format("{}/{}", _save.Progress, target));
        ShowBoxes(row.inventoryItemBoxes,
                  GrowthMissions::Rewards(mission.growthMissionCompleteInventoryItems,
                                          mission.growthMissionCompleteInventoryItemsRewardAmounts));
        for (const Ref<InventoryItemBox>& box : row.inventoryItemBoxes) box->SetCheckMark(completed && !claimable);
        row.completeStampGo->SetActive(completed && !claimable);
        row.exclamationMark->ToggleExlamation(claimable);
        row.itemButton->node().SetActive(claimable);
        // TODO(events/growth): the go button, once the go panel leads to each target.
        row.goButton->node().SetActive(false);
    }
}

void GrowthContentPanelManager::RefreshRoundCompletionUiOnly() {
    if (GrowthMissions::MarkRoundCompleteNotified(*_config, _save)) Save();
    const bool allDone = GrowthMissions::AllRoundsDone(*_config, _save);
    const bool canClaim = HasClaimableRoundReward();
    view_.roundHeaderText->SetText(GrowthMissions::RoundHeaderText(*_config, _save));
    const GrowthRoundCompleteStruct* round = GrowthMissions::CurrentRound(*_config, _save);
    ShowBoxes(view_.middleBoxes, round ? GrowthMissions::Rewards(round->roundCompleteInventoryItems,
                                                                 round->roundCompleteInventoryItemsRewardAmounts)
                                       : std::vector<std::pair<CurrencyType, int>>{});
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
    if (now >= _window->EndLocal) return ClosePanel();
    view_.endTimeText->SetText(MissionEndTimeText(GetSecondsUntil(_window->EndLocal, now)));
}

void GrowthContentPanelManager::GrantMissionRewards(const std::vector<CurrencyType>& items,
                                                    const std::vector<int>& amounts) {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    if (!currencies) return;
    const auto rewards = GrowthMissions::Rewards(items, amounts);
    for (const auto& [currency, amount] : rewards) currencies->AddCurrency(currency, amount, MissionRewardSource);
    if (!rewards.empty())
        if (const auto panel = RewardsPanel::Instance()) panel->DisplayRewards(rewards);
}

void GrowthContentPanelManager::TryClaimMission(int mission) {
    if (!_config || !GrowthMissions::ClaimMission(*_config, _save, mission)) return;
    Save();
    const GrowthMissionStruct& data = GrowthMissions::CurrentRound(*_config, _save)->growthMissionStructs[mission];
    GrantMissionRewards(data.growthMissionCompleteInventoryItems,
                        data.growthMissionCompleteInventoryItemsRewardAmounts);
    Analytics::Event("growth_mission_reward_claimed", AnalyticsLevel(),
                     {{"event_type", EventTypeName(_config)},
                      {"cycle_index", _cycleIndex},
                      {"round_index", _save.RoundIndex},
                      {"mission_index", mission}});
    AfterClaim();
}

void GrowthContentPanelManager::TryClaimCurrentRoundReward() {
    if (!_config) return;
    const GrowthRoundCompleteStruct* round = GrowthMissions::CurrentRound(*_config, _save);
    if (!round || !GrowthMissions::ClaimRoundReward(*_config, _save)) return;
    GrantMissionRewards(round->roundCompleteInventoryItems, round->roundCompleteInventoryItemsRewardAmounts);
    Analytics::Event("growth_round_reward_claimed", AnalyticsLevel(),
                     {{"event_type", EventTypeName(_config)},
                      {"cycle_index", _cycleIndex},
                      {"round_index", _save.RoundIndex},
                      {"total_rounds", _config->RoundCount()}});
    Save();
    if (GrowthMissions::AdvanceToNextRound(*_config, _save)) {
        Save();
        view_.missions->ScrollToTop();
    }
    AfterClaim();
}

void GrowthContentPanelManager::AfterClaim() {
    RefreshMissionsUiOnly();
    RefreshRoundCompletionUiOnly();
    // The claim is saved: the badges may go out.
    GameManager::Instance()->OnGrowthRewardClaimed.Invoke();
    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance())
        list->RefreshExclamationMarksNow();
}

// The page

GrowthPanel::GrowthPanel(const GrowthView& view) : view_(view) {
    view_.page.close->onClickBound.Add(this, &GrowthPanel::Back);
}

GrowthPanel& BuildGrowthPanel(Node& layer) {
    const GrowthView view = BuildGrowthView(layer);
    Node& root = *view.page.root;
    root.Add<GrowthTimedPanelManager>(view);
    auto& tasks = root.Add<GrowthContentPanelManager>(view.tasks);
    view.tasks.roundClaimButton->onClickBound.Add(tasks, &GrowthContentPanelManager::TryClaimCurrentRoundReward);
    return root.Add<GrowthPanel>(view);
}

void GrowthPanel::Open() {
    view_.page.Show();
    GrowthTimedPanelManager::Instance()->OpenPanel();
}

void GrowthPanel::Close() {
    if (const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance()) tasks->ClosePanel();
    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance()) list->ClosePanel();
    view_.page.Hide();
}

void GrowthPanel::Back() {
    const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance();
    if (tasks && tasks->IsOpen()) return tasks->ClosePanel();
    GrowthPanelUIManager::Instance()->ClosePanel();
}

// The button

void TimedGrowthPanelButton::Start() {
    GameManager& game = *GameManager::Instance();
    if (game.IsRaceGameMode() || !Extentions::IsFeatureUnlocked(FeatureType::Mining)) return node().SetActive(false);
    const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance();
    if (!scheduler) return node().SetActive(false);
    scheduler->RefreshNow();
    if (scheduler->ActiveEventCount() == 0) return node().SetActive(false);
    game.OnGrowthRewardClaimed.Add(this, &TimedGrowthPanelButton::HandleExclamationMark);
    game.OnGrowthProgressUpdated.Add(this, &TimedGrowthPanelButton::HandleExclamationMark);
    HandleExclamationMark();
}

void TimedGrowthPanelButton::HandleExclamationMark() {
    if (GameManager::GetGameState() != GameState::StandBy) return;
    const Ref<GrowthPanelUIManager> root = GrowthPanelUIManager::Instance();
    view_.exclamationMark->ToggleExlamation(root && root->HasAnyAction());
}

void TimedGrowthPanelButton::HandleOnButtonClick() {
    if (const Ref<GrowthPanelUIManager> root = GrowthPanelUIManager::Instance()) root->OpenPanel();
}

void BuildTimedGrowthPanelButton(Node& stack) {
    const GrowthButtonView view = BuildGrowthButtonView(stack);
    auto& button = view.button->node().Add<TimedGrowthPanelButton>(view);
    view.button->onClickBound.Add(button, &TimedGrowthPanelButton::HandleOnButtonClick);
    UIManager::Instance()->hideRaceUIs.push_back(view.button->node());
}

}  // namespace qs
