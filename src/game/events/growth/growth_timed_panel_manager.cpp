#include "game/events/growth/growth_panels.h"

#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "game/core/game_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/equipment/items/inventory_item_box.h"
#include "game/events/growth/growth_content_save_manager.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/events/growth/growth_go_panel_manager.h"
#include "game/events/growth/growth_mission_rules.h"
#include "game/events/growth/growth_panel_tools.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

using namespace GrowthUi;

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
            root->HasClaimableInContentPanel(_activeWindows[i].Config.Get(), _activeWindows[i].CycleIndex));
    }
}

void GrowthTimedPanelManager::HandleGoEventContent(int index) {
    if (index >= _activeCount) return;
    const GrowthEventWindow window = _activeWindows[index];
    if (const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance())
        tasks->OpenPanel(window.Config.Get(), window.CycleIndex);
    if (const Ref<GrowthPackManager> packs = GrowthPackManager::Instance())
        packs->Init(window.Config.Get(), window.CycleIndex);
}

}  // namespace qs
