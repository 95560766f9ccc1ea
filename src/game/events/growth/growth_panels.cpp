#include "game/events/growth/growth_panels.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/energy/energy_manager.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/equipment/items/inventory_item_box.h"
#include "game/events/growth/growth_content_save_manager.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/events/growth/growth_go_panel_manager.h"
#include "game/events/growth/growth_mission_rules.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/persistence/dynamic_prefs_registry.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/shop/ads/ad_manager.h"
#include "game/shop/ads/rewarded_ad_button_behaviour.h"
#include "game/ui/guidance/dialogue_box_manager.h"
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

/// Pays what is listed and shows it; what comes to nothing is left out.
void Grant(const std::vector<std::pair<CurrencyType, int>>& rewards, const char* source) {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    if (!currencies) return;
    for (const auto& [currency, amount] : rewards) currencies->AddCurrency(currency, amount, source);
    if (!rewards.empty())
        if (const auto panel = RewardsPanel::Instance()) panel->DisplayRewards(rewards);
}

void GrantPackRewards(const GrowthPackData& pack, const char* source) { Grant(GrowthPacks::Rewards(pack), source); }

std::string EventTypeName(const GrowthEventConfig* config) {
    return config ? std::string(EnumName(config->missionType)) : "Unknown";
}

}  // namespace

// The list

void GrowthTimedPanelManager::OpenPanel() {
    if (_isPanelOpened) return;
    _isPanelOpened = true;
    view_.eventRoot->SetActive(false);
    view_.eventsRoot->SetActive(true);
    view_.buttonsParent->SetActive(true);
    if (const Ref<GrowthGoPanelManager> go = GrowthGoPanelManager::Instance()) go->Init();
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
    if (const Ref<GrowthPackManager> packs = GrowthPackManager::Instance())
        packs->Init(window.Config, window.CycleIndex);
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
    if (const Ref<GrowthSwitchController> tabs = GrowthSwitchController::Instance()) tabs->Init();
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
    ClosePanelGoWithAnim();
    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance()) list->OpenPanel();
}

void GrowthContentPanelManager::ClosePanelGoWithAnim() {
    if (!_isPanelOpened) return;
    _isPanelOpened = false;
    GameManager::Instance()->OnSecondsTick.Remove(this, &GrowthContentPanelManager::HandleOnSecondsTick);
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
        rows_.back().goButton->onClickBound.Add(this, [this, index] {
            GameManager::Instance()->OnGrowthGoQuestRequested.Invoke(_config->goTarget, index);
        });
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
        const bool canGo = !completed && _config->goTarget != GrowthGoTarget::None;
        row.goButton->node().SetActive(canGo);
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
    Grant(GrowthMissions::Rewards(items, amounts), MissionRewardSource);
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
    if (const Ref<GrowthSwitchController> tabs = GrowthSwitchController::Instance()) tabs->RefreshExclamations();
    // The claim is saved: the badges may go out.
    GameManager::Instance()->OnGrowthRewardClaimed.Invoke();
    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance())
        list->RefreshExclamationMarksNow();
}

// The packs

namespace {

const GrowthPackConfig* PackConfigOf(const GrowthEventConfig* config) {
    if (!config) return nullptr;
    const auto& tables = AllGrowthPacks();
    const auto found = std::ranges::find(tables, config->EventType, &GrowthPackConfig::GrowthEventType);
    return found == tables.end() ? nullptr : &*found;
}

GrowthPacks::Counts StoredCounts(const std::string& prefix, int index) {
    const auto read = [&](bool isFree) {
        const std::string key = GrowthPacks::ClaimKey(prefix, index, isFree);
        if (Prefs::HasKey(key)) DynamicPrefsRegistry::TrackInt(key);
        return std::max(0, Prefs::GetInt(key));
    };
    return {.free = read(true), .reward = read(false)};
}

/// Paid rows never light a badge.
bool HasRewardedClaim(const GrowthPackConfig* table, const std::string& prefix) {
    if (!table) return false;
    const Ref<AdManager> ads = AdManager::Instance();
    for (int i = 0; i < std::min(Count(table->Packs), Count(GrowthPackRows)); ++i) {
        if (GrowthPackRows[i] != ButtonType::Reward) continue;
        const GrowthPackData& pack = table->Packs[i];
        const GrowthPacks::Counts counts = StoredCounts(prefix, i);
        if (GrowthPacks::IsFreeClaimAvailable(ButtonType::Reward, pack, counts) ||
            (GrowthPacks::HasRewardRemaining(pack, counts) && ads && ads->CanWatchRewardedAd(pack.RewardedAdType)))
            return true;
    }
    return false;
}

}  // namespace

void GrowthPackManager::Init(const GrowthEventConfig* config, int weekIndex,
                             const GrowthPackConfig* packConfigOverride) {
    _config = config;
    _weekIndex = weekIndex;
    _packConfig = packConfigOverride ? packConfigOverride : PackConfigOf(config);
    _claimKeyPrefix = GrowthPacks::ClaimKeyPrefix(config, weekIndex);
    view_.headerText->SetText(config && !config->EventName.empty() ? config->EventName : "Event");
    if (config) view_.growthImage->sprite = config->Icon;

    _window.reset();
    if (const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance()) {
        scheduler->RefreshAt(Now());
        for (int i = 0; i < scheduler->ActiveEventCount(); ++i) {
            const GrowthEventWindow window = scheduler->GetActiveWindow(i);
            if (window.Config == config && window.CycleIndex == weekIndex) {
                _window = window;
                break;
            }
        }
    }
    GameManager::Instance()->OnSecondsTick.Remove(this, &GrowthPackManager::HandleOnSecondsTick);
    GameManager::Instance()->OnSecondsTick.Add(this, &GrowthPackManager::HandleOnSecondsTick);
    HandleOnSecondsTick();
    SetupPackItems();
    if (const Ref<GrowthSwitchController> tabs = GrowthSwitchController::Instance()) tabs->RefreshExclamations();
}

int GrowthPackManager::PackCount() const {
    return _packConfig ? std::min(Count(_packConfig->Packs), Count(GrowthPackRows)) : 0;
}

ButtonType GrowthPackManager::RowType(int index) const {
    return HasIndex(GrowthPackRows, index) ? GrowthPackRows[index] : ButtonType::None;
}

GrowthPacks::Counts GrowthPackManager::CountsOf(int index) const { return StoredCounts(_claimKeyPrefix, index); }

bool GrowthPackManager::HasRewardAdAvailable() const { return HasRewardedClaim(_packConfig, _claimKeyPrefix); }

bool GrowthPackManager::HasClaimableForEvent(const GrowthEventConfig* config, int weekIndex) {
    return HasRewardedClaim(PackConfigOf(config), GrowthPacks::ClaimKeyPrefix(config, weekIndex));
}

void GrowthPackManager::SetupPackItems() {
    while (Count(rows_) < PackCount()) {
        const int index = Count(rows_);
        GrowthPackRowView row = BuildGrowthPackRowView(*view_.packs->content);
        row.freeButton->onClickBound.Add(this, [this, index] { HandleFreeClaim(index); });
        row.rvButton->onClickBound.Add(this, [this, index] { HandleRVPurchase(index); });
        MakeRewardedAdButton(*row.rvButton, RewardedAdType::TimedItemClaim).hasDailyLimit = false;
        row.iapButton->onClickBound.Add(this, [this, index] { HandleIAPPurchase(index); });
        rows_.push_back(row);
    }
    for (int i = 0; i < Count(rows_); ++i) {
        rows_[i].node->SetActive(i < PackCount());
        if (i >= PackCount()) continue;
        const GrowthPackData& pack = _packConfig->Packs[i];
        rows_[i].titleText->SetText(pack.PackName);
        ShowBoxes(rows_[i].inventoryItemBoxes, GrowthPacks::Rewards(pack));
        SetupPackButtons(i);
    }
    ApplyPackLayout();
}

void GrowthPackManager::SetupPackButtons(int index) {
    const GrowthPackRowView& row = rows_[index];
    const GrowthPackData& pack = _packConfig->Packs[index];
    const GrowthPacks::Counts counts = CountsOf(index);
    const ButtonType type = RowType(index);
    const bool free = GrowthPacks::IsFreeClaimAvailable(type, pack, counts);
    const bool reward = GrowthPacks::HasRewardRemaining(pack, counts);
    row.freeButton->node().SetActive(type == ButtonType::Reward && free);
    row.rvButton->node().SetActive(type == ButtonType::Reward && !free && reward);
    if (auto* ad = row.rvButton->node().Get<RewardedAdButtonBehaviour>()) {
        ad->rewardedAdType = pack.RewardedAdType;
        if (row.rvButton->node().IsActive()) ad->HandleButton();
    }
    row.iapButton->node().SetActive(type == ButtonType::IAP && reward);
    row.limitText->SetText(GrowthPacks::LimitText(type, pack, counts));
}

void GrowthPackManager::ApplyPackLayout() {
    std::vector<bool> exhausted;
    for (int i = 0; i < PackCount(); ++i)
        exhausted.push_back(GrowthPacks::IsPackExhausted(RowType(i), _packConfig->Packs[i], CountsOf(i)));
    const std::vector<int> order = GrowthPacks::DisplayOrder(exhausted);
    // Set in display order, so that each takes its place among its siblings.
    for (int slot = 0; slot < Count(order); ++slot) {
        for (int i = 0; i < Count(order); ++i) {
            if (order[i] == slot) rows_[i].node->SetSiblingIndex(slot);
        }
    }
}

void GrowthPackManager::OpenPanel() {
    if (isPanelOpen) return;
    isPanelOpen = true;
    view_.root->SetActive(true);
    view_.packs->ScrollToTop();
    SetupPackItems();
}

void GrowthPackManager::ClosePanel() {
    if (!isPanelOpen) return;
    isPanelOpen = false;
    view_.root->SetActive(false);
}

void GrowthPackManager::HandleFreeClaim(int index) {
    if (index < 0 || index >= PackCount()) return;
    const GrowthPackData& pack = _packConfig->Packs[index];
    if (!GrowthPacks::IsFreeClaimAvailable(RowType(index), pack, CountsOf(index))) return;
    GrantPackRewards(pack, GrowthPackFreeSource);
    HandlePackClaimed(index, PackClaimType::Free);
    GameManager::Instance()->OnGrowthRewardClaimed.Invoke();
}

void GrowthPackManager::HandleRVPurchase(int index) {
    if (index < 0 || index >= PackCount()) return;
    const GrowthPackData pack = _packConfig->Packs[index];
    if (!GrowthPacks::HasRewardRemaining(pack, CountsOf(index))) return;
    const Ref<AdManager> ads = AdManager::Instance();
    if (!ads) return Log::Warning("AdManager is not ready. Growth pack rewarded ad aborted.");
    if (!ads->CanWatchRewardedAd(pack.RewardedAdType))
        return Log::Warning("No rewarded ad available for this pack type.");
    ads->ShowRewarded({this,
                       [this, index, pack] {
                           GrantPackRewards(pack, GrowthPackRvSource);
                           HandlePackClaimed(index, PackClaimType::RV);
                           GameManager::Instance()->OnGrowthRewardClaimed.Invoke();
                       }},
                      {}, pack.RewardedAdType);
}

void GrowthPackManager::HandleIAPPurchase(int index) {
    if (index < 0 || index >= PackCount()) return;
    const GrowthPackData& pack = _packConfig->Packs[index];
    if (!GrowthPacks::HasRewardRemaining(pack, CountsOf(index))) return;
    // Paid packs are free here, as nothing in the game costs real money.
    GrantPackRewards(pack, GrowthPackIapSource);
    HandlePackClaimed(index, PackClaimType::IAP);
}

void GrowthPackManager::HandlePackClaimed(int index, PackClaimType claimType) {
    const GrowthPacks::Counts before = CountsOf(index);
    const GrowthPacks::Counts after = GrowthPacks::AfterClaim(_packConfig->Packs[index], before, claimType);
    for (const bool isFree : {true, false}) {
        const int value = isFree ? after.free : after.reward;
        if (value == (isFree ? before.free : before.reward)) continue;
        const std::string key = GrowthPacks::ClaimKey(_claimKeyPrefix, index, isFree);
        Prefs::SetInt(key, value);
        DynamicPrefsRegistry::TrackInt(key);
    }
    Prefs::Flush();
    Analytics::Event("growth_pack_claimed", AnalyticsLevel(),
                     {{"claim_type", std::string(EnumName(claimType))},
                      {"pack_name", _packConfig->Packs[index].PackName},
                      {"week_index", _weekIndex},
                      {"event_type", _config ? std::string(EnumName(_config->EventType)) : "Unknown"}});
    if (HasIndex(rows_, index)) SetupPackButtons(index);
    ApplyPackLayout();
    if (const Ref<GrowthSwitchController> tabs = GrowthSwitchController::Instance()) tabs->RefreshExclamations();
    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance())
        list->RefreshExclamationMarksNow();
}

void GrowthPackManager::HandleOnSecondsTick() {
    if (!_window) return;
    const DateTime now = Now();
    if (now >= _window->EndLocal) {
        ClosePanel();
        return view_.root->SetActive(false);
    }
    view_.endTimeText->SetText(PackEndTimeText(GetSecondsUntil(_window->EndLocal, now)));
}

// The Tasks/Pack switch

void GrowthSwitchController::Init() {
    view_.eventRoot->SetActive(true);
    view_.buttonsParent->SetActive(false);
    growthContentPanelType = GrowthContentPanelType::Tasks;
    if (const Ref<GrowthPackManager> packs = GrowthPackManager::Instance()) packs->ClosePanel();
    Animate();
    RefreshExclamations();
}

void GrowthSwitchController::SwitchPanel(GrowthContentPanelType type) {
    if (type == growthContentPanelType) return;
    growthContentPanelType = type;
    const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance();
    const Ref<GrowthPackManager> packs = GrowthPackManager::Instance();
    if (type == GrowthContentPanelType::Pack) {
        if (tasks) tasks->ClosePanelGoWithAnim();
        if (packs) packs->OpenPanel();
    } else {
        if (packs) packs->ClosePanel();
        if (tasks && tasks->GetGrowthEventConfig() && tasks->GetGrowthEventCycleIndex() >= 0)
            tasks->OpenPanel(tasks->GetGrowthEventConfig(), tasks->GetGrowthEventCycleIndex());
    }
    Animate();
    RefreshExclamations();
}

void GrowthSwitchController::Animate() {
    const bool isTasks = growthContentPanelType == GrowthContentPanelType::Tasks;
    for (const auto& [button, selected] : {std::pair{view_.tasksButton, isTasks}, {view_.packButton, !isTasks}}) {
        button->SetColor(selected ? Theme::Gold : Theme::Navy);
        Tween::Scale(*button, selected ? 1.1f : 1.f, 0.2f).SetEase(Ease::OutBack);
    }
}

void GrowthSwitchController::RefreshExclamations() {
    const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance();
    const Ref<GrowthPackManager> packs = GrowthPackManager::Instance();
    view_.tasksExclamation->ToggleExlamation(tasks &&
                                             (tasks->HasClaimableMission() || tasks->HasClaimableRoundReward()));
    view_.packExclamation->ToggleExlamation(packs && packs->HasRewardAdAvailable());
}

// The ticket shop

std::string GrowthShopManager::ItemName(const GrowthShopItemStruct& offer) {
    if (!offer.customItemName.empty()) return offer.customItemName;
    switch (offer.itemCurrencyType) {
        case GrowthShopItemType::Gems: return "Gems";
        case GrowthShopItemType::Energy: return "Energy";
        case GrowthShopItemType::EpicChestKey: return "Epic Chest Key";
        case GrowthShopItemType::GearCard: {
            const Ref<GearPanel> gear = GearPanel::Instance();
            const GearData* data = gear ? gear->Gear().GetGearDataById(offer.gearData) : nullptr;
            return data ? data->gearName : "Unknown";
        }
        // TODO(companions/pets, companions/mounts): their names, once their data exists.
        case GrowthShopItemType::PetCard: return "Pet Cards";
        case GrowthShopItemType::MountCard: return "Mount Cards";
    }
    return "Unknown";
}

bool GrowthShopManager::IsUnlocked(const GrowthShopItemStruct& offer) {
    const std::optional<FeatureType> gate = offer.GetFeatureType();
    return !gate || Extentions::IsFeatureUnlocked(*gate);
}

bool GrowthShopManager::CanAfford(const GrowthShopItemStruct& offer) {
    if (offer.priceAmount <= 0) return true;
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    return currencies && currencies->GetCurrencyCount(offer.priceCurrencyType) >= offer.priceAmount;
}

bool GrowthShopManager::CanGrant(const GrowthShopItemStruct& offer) {
    if (offer.GrantedAmount() < 1) return false;
    switch (offer.itemCurrencyType) {
        case GrowthShopItemType::Gems:
        case GrowthShopItemType::EpicChestKey: return static_cast<bool>(CurrencyManager::Instance());
        case GrowthShopItemType::Energy: return static_cast<bool>(EnergyManager::Instance());
        case GrowthShopItemType::GearCard: {
            const Ref<GearPanel> gear = GearPanel::Instance();
            return gear && gear->Gear().GetGearDataById(offer.gearData);
        }
        // TODO(companions/pets, companions/mounts): the card saves that would take them.
        case GrowthShopItemType::PetCard:
        case GrowthShopItemType::MountCard: return false;
    }
    return false;
}

void GrowthShopManager::OpenPanel() {
    if (_isPanelOpen) return;
    _isPanelOpen = true;
    view_.shopRoot->SetActive(true);
    view_.shop->ScrollToTop();
    GameManager::Instance()->OnCurrencyCountChanged.Remove(this, &GrowthShopManager::RefreshAffordability);
    GameManager::Instance()->OnCurrencyCountChanged.Add(this, &GrowthShopManager::RefreshAffordability);
    Rebuild();
}

void GrowthShopManager::ClosePanel() {
    if (!_isPanelOpen) return;
    _isPanelOpen = false;
    GameManager::Instance()->OnCurrencyCountChanged.Remove(this, &GrowthShopManager::RefreshAffordability);
    view_.shopRoot->SetActive(false);
}

void GrowthShopManager::Rebuild() {
    const auto& offers = AllGrowthShopItems();
    while (Count(rows_) < Count(offers)) {
        const int index = Count(rows_);
        rows_.push_back(BuildGrowthShopRowView(*view_.shop->content));
        rows_.back().buyButton->onClickBound.Add(this, [this, index] { TryBuy(index); });
    }
    for (int i = 0; i < Count(rows_); ++i) {
        const GrowthShopRowView& row = rows_[i];
        row.node->SetActive(i < Count(offers));
        if (i >= Count(offers)) continue;
        const GrowthShopItemStruct& offer = offers[i];
        row.nameText->SetText(ItemName(offer));
        row.amountText->SetText(fmt::format("x{}", offer.GrantedAmount()));
        row.buyButton->SetText(GrowthShop::PriceText(offer));
        row.boxParent->DestroyChildren();
        if (const std::optional<CurrencyType> currency = offer.Currency()) {
            BuildInventoryItemBox(*row.boxParent, 120).Setup(*currency, static_cast<float>(offer.GrantedAmount()));
        } else if (offer.itemCurrencyType == GrowthShopItemType::GearCard && CanGrant(offer)) {
            GearBox& box = BuildGearBox(*row.boxParent);
            box.Setup(GearPanel::Instance()->Gear().GetGearDataById(offer.gearData), offer.gearRarity);
        } else {
            kit::Icon(*row.boxParent, offer.itemCurrencyType == GrowthShopItemType::PetCard ? "paw" : "mount",
                      At::Size(100, 100));
        }
        const bool unlocked = IsUnlocked(offer);
        row.lockGo->SetActive(!unlocked);
        if (!unlocked) {
            const FeaureUnlockData* unlock = Config().FindFeatureUnlock(*offer.GetFeatureType());
            row.lockText->SetText(GrowthShop::UnlockText(unlock ? unlock->unlockedEraIndex : 0,
                                                         ChapterManager::GetEraCountPerTimeline()));
        }
    }
    RefreshAffordability();
}

void GrowthShopManager::RefreshAffordability() {
    const auto& offers = AllGrowthShopItems();
    for (int i = 0; i < Count(rows_) && i < Count(offers); ++i) {
        const bool can = IsUnlocked(offers[i]) && CanAfford(offers[i]) && CanGrant(offers[i]);
        rows_[i].buyButton->interactable = IsUnlocked(offers[i]);
        rows_[i].buyButton->SetAffordable(can);
    }
}

void GrowthShopManager::TryBuy(int index) {
    const auto& offers = AllGrowthShopItems();
    if (index < 0 || index >= Count(offers)) return;
    const GrowthShopItemStruct& offer = offers[index];
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    if (!currencies || !IsUnlocked(offer)) return;
    if (!CanAfford(offer)) return Toast("Not enough tickets");
    // An offer that cannot be handed over keeps the price.
    if (!CanGrant(offer)) return Toast("Not available yet");
    if (offer.priceAmount >= 1) currencies->SpendCurrency(offer.priceCurrencyType, offer.priceAmount, PurchaseSource);
    const int amount = offer.GrantedAmount();
    const Ref<RewardsPanel> rewards = RewardsPanel::Instance();
    switch (offer.itemCurrencyType) {
        case GrowthShopItemType::Gems:
        case GrowthShopItemType::EpicChestKey:
            currencies->AddCurrency(*offer.Currency(), amount, PurchaseSource);
            if (rewards) rewards->DisplayReward(*offer.Currency(), amount);
            break;
        case GrowthShopItemType::Energy:
            EnergyManager::Instance()->AddEnergy(amount, PurchaseSource);
            if (rewards) rewards->DisplayReward(CurrencyType::Energy, amount);
            break;
        case GrowthShopItemType::GearCard: {
            GearPanel& gear = *GearPanel::Instance();
            for (int i = 0; i < amount; ++i) gear.AddGear({.gearRarity = offer.gearRarity, .gearID = offer.gearData});
            if (rewards) rewards->DisplayReward(gear.Gear().GetGearDataById(offer.gearData), offer.gearRarity);
            break;
        }
        case GrowthShopItemType::PetCard:
        case GrowthShopItemType::MountCard: break;
    }
    Analytics::Event("growth_shop_purchased", AnalyticsLevel(),
                     {{"item_type", std::string(EnumName(offer.itemCurrencyType))},
                      {"item_name", ItemName(offer)},
                      {"price", offer.priceAmount},
                      {"reward_amount", amount}});
    RefreshAffordability();
}

// The Event/Shop switch

void GrowthEventShopSwitcher::SetOnEnable() {
    currentPanelType = GrowthEventShopPanelType::Event;
    view_.eventButton->SetColor(Theme::Gold);
    view_.shopButton->SetColor(Theme::Navy);
    SetButtonsParentActive(true);
    GameManager& game = *GameManager::Instance();
    for (Event<>* event : {&game.OnGrowthRewardClaimed, &game.OnGrowthProgressUpdated}) {
        event->Remove(this, &GrowthEventShopSwitcher::RefreshExclamations);
        event->Add(this, &GrowthEventShopSwitcher::RefreshExclamations);
    }
    RefreshExclamations();
}

void GrowthEventShopSwitcher::SwitchPanel(GrowthEventShopPanelType type) {
    currentPanelType = type;
    const bool isShop = type == GrowthEventShopPanelType::Shop;
    view_.eventButton->SetColor(isShop ? Theme::Navy : Theme::Gold);
    view_.shopButton->SetColor(isShop ? Theme::Gold : Theme::Navy);
    const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance();
    const Ref<GrowthShopManager> shop = GrowthShopManager::Instance();
    if (isShop) {
        if (list) list->ClosePanel();
        if (shop) shop->OpenPanel();
    } else {
        if (shop) shop->ClosePanel();
        if (list) list->OpenPanel();
    }
    RefreshExclamations();
}

void GrowthEventShopSwitcher::RefreshExclamations() {
    const Ref<GrowthPanelUIManager> root = GrowthPanelUIManager::Instance();
    view_.eventExclamation->ToggleExlamation(root && root->HasAnyAction());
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
    root.Add<GrowthPackManager>(view.packs);
    root.Add<GrowthShopManager>(view);
    auto& switcher = root.Add<GrowthEventShopSwitcher>(view);
    using Tab = GrowthEventShopSwitcher::GrowthEventShopPanelType;
    view.eventButton->onClickBound.Add(switcher, [&switcher] { switcher.SwitchPanel(Tab::Event); });
    view.shopButton->onClickBound.Add(switcher, [&switcher] { switcher.SwitchPanel(Tab::Shop); });
    auto& tabs = root.Add<GrowthSwitchController>(view);
    using Type = GrowthSwitchController::GrowthContentPanelType;
    view.tasksButton->onClickBound.Add(tabs, [&tabs] { tabs.SwitchPanel(Type::Tasks); });
    view.packButton->onClickBound.Add(tabs, [&tabs] { tabs.SwitchPanel(Type::Pack); });
    return root.Add<GrowthPanel>(view);
}

void GrowthPanel::Open() {
    view_.page.Show();
    GrowthTimedPanelManager::Instance()->OpenPanel();
    GrowthEventShopSwitcher::Instance()->SetOnEnable();
}

void GrowthPanel::Close() {
    if (const Ref<GrowthShopManager> shop = GrowthShopManager::Instance()) shop->ClosePanel();
    if (const Ref<GrowthPackManager> packs = GrowthPackManager::Instance()) packs->ClosePanel();
    if (const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance()) tasks->ClosePanel();
    if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance()) list->ClosePanel();
    view_.page.Hide();
}

void GrowthPanel::Back() {
    const Ref<GrowthPackManager> packs = GrowthPackManager::Instance();
    const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance();
    if (packs && packs->IsOpen()) {
        packs->ClosePanel();
        if (const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance()) list->OpenPanel();
        return;
    }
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
