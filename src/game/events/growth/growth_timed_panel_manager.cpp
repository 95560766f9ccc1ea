/*
 * Shows the running growth events as a list of pooled rows and keeps it current while the tab is
 * open. Rebuild reads the windows from the scheduler, fills the rows and notes the next moment at
 * which the list will change. The tick handler, added by OpenPanel and removed by ClosePanel,
 * renews just the countdowns before that moment and otherwise builds the list again.
 * _activeWindows and the pool run in parallel, and _activeCount bounds the steps that go by their
 * common index.
 */
#include "game/events/growth/growth_timed_panel_manager.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/events/growth/growth_content_panel_manager.h"
#include "game/events/growth/growth_content_save_manager.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/events/growth/growth_go_panel_manager.h"
#include "game/events/growth/growth_mission_rules.h"
#include "game/events/growth/growth_pack_manager.h"
#include "game/events/growth/growth_panel_tools.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {

using namespace GrowthUi;

std::vector<Ref<Node>> GrowthTimedPanelManager::RowNodes() const {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Row>& row : rowPool_.Objects) nodes.push_back(row ? row->view.node : Ref<Node>());
    return nodes;
}

// A second call while the tab is open returns at once, which keeps the tick handler from being
// added twice.
void GrowthTimedPanelManager::OpenPanel() {
    if (_isPanelOpened) return;
    _isPanelOpened = true;
    view_.eventRoot->SetActive(false);
    view_.eventsRoot->SetActive(true);
    view_.buttonsParent->SetActive(true);
    ShowCurrencies({});
    // Read once, before PlayOpen first runs, and reused at later openings, so that a position
    // changed by an animation is not taken for the resting one.
    if (!openRest_) openRest_ = view_.eventsRoot->AnchoredPosition();
    PlayOpen(*view_.eventsRoot, *openRest_);
    if (const Ref<GrowthGoPanelManager> go = GrowthGoPanelManager::Instance()) go->Init();
    // Rebuild reads and clears this, so the rows play their intro at an opening and not at the
    // rebuilds that a tick starts.
    playIntroOnNextRebuild_ = true;
    Rebuild();
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &GrowthTimedPanelManager::HandleOnSecondsTick);
}

void GrowthTimedPanelManager::ClosePanel() {
    if (!_isPanelOpened) return;
    _isPanelOpened = false;
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &GrowthTimedPanelManager::HandleOnSecondsTick);
    _activeCount = 0;
    _nextBoundaryLocal.reset();
    // Intros and pulses are ended before the rows go back to the pool; the pulses loop forever and
    // would not stop by themselves.
    EndRowIntros(RowNodes());
    for (const Ref<Row>& row : rowPool_.Objects)
        if (row) StopRoundPulseTween(row->view);
    rowPool_.CloseAll();
    Tween::CompleteAll(*view_.eventsRoot);
    view_.eventsRoot->SetActive(false);
}

void GrowthTimedPanelManager::Rebuild() {
    const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance();
    _activeWindows.clear();
    if (scheduler) {
        scheduler->RefreshNow();
        for (int i = 0; i < scheduler->ActiveEventCount(); ++i) {
            const GrowthEventWindow window = scheduler->GetActiveWindow(i);
            // Windows of locked features are dropped, so an index into _activeWindows may differ
            // from the scheduler's: with the first of three locked, row 0 shows the scheduler's
            // window 1.
            if (window.Config && Extentions::IsFeatureUnlocked(window.Config->FeatureType))
                _activeWindows.push_back(window);
        }
    }
    _activeCount = Count(_activeWindows);
    // The pool is made at the first rebuild and kept; a new row takes as its index the number of
    // rows made before it.
    if (!rowPool_.Parent) {
        rowPool_ = BasicPool<Row>(
            [this](Node& parent) -> Row& {
                const GrowthEventRowView row = BuildGrowthEventRowView(parent);
                // The action looks its row's window up when pressed, so it outlives rebuilds.
                const int index = Count(rowPool_.Objects);
                row.goEventContentButton->onClickBound.Add(this, [this, index] { HandleGoEventContent(index); });
                return row.node->Add<Row>(row);
            },
            *view_.events->content, 0);
    }
    rowPool_.CloseAll();
    _durationCache.assign(static_cast<std::size_t>(_activeCount), {});
    for (int i = 0; i < _activeCount; ++i) {
        const GrowthEventRowView& row = rowPool_.GetInstance().view;
        const GrowthEventWindow& window = _activeWindows[i];
        const GrowthEventConfig& config = *window.Config;
        row.node->SetSiblingIndex(i);
        row.eventNameText->SetText(config.EventName);
        row.growthEventImage->sprite = config.Icon;
        _durationCache[i] = DurationText(window, true);
        row.durationText->SetText(_durationCache[i]);
        row.itemBox->Setup(CurrencyType::GrowthEventTicket,
                           static_cast<float>(GrowthMissions::CalculateTotalGrowthEventTickets(config)));
        // Progress is looked up under the window's own key. Without an entry the round cannot
        // count as claimed, so its marker pulses.
        const auto entry = GrowthContentSaveManager::TryGet(window.InstanceKey());
        row.roundText->SetText(GrowthMissions::RoundRowText(config, entry ? &*entry : nullptr));
        const GrowthContentSaveData fitted = GrowthMissions::FittedEntry(config, entry ? &*entry : nullptr);
        SetRoundVisuals(row, fitted.RoundIndex, config.RoundCount(), entry && GrowthMissions::IsRoundClaimed(fitted));
    }
    view_.emptyText->node().SetActive(_activeCount == 0);
    FitGrowthEventRows(*view_.events);
    view_.events->ScrollToTop();
    if (std::exchange(playIntroOnNextRebuild_, false)) StartRoutine(PlayRowIntros(RowNodes()));
    UpdateItemTexts();
    RefreshExclamationMarksNow();

    // The next moment at which the list changes: a shown window's end, or the next window's start.
    const DateTime now = Now();
    _nextBoundaryLocal.reset();
    // Keeps the earliest moment still ahead: with windows ending at 18:00 and 20:00 and the next
    // start at 19:00, the boundary is 18:00. A past moment as boundary would force a rebuild at
    // the next tick.
    const auto consider = [&](DateTime moment) {
        if (moment > now && (!_nextBoundaryLocal || moment < *_nextBoundaryLocal)) _nextBoundaryLocal = moment;
    };
    for (const GrowthEventWindow& window : _activeWindows) consider(window.EndLocal);
    GrowthEventWindow upcoming;
    if (scheduler && scheduler->TryGetNearestUpcomingWindow(upcoming)) consider(upcoming.StartLocal);
}

// Rounds count from 0. With three rounds and current at 1, markers 0 and 1 are opaque, marker 2
// has alpha 0.35, and further markers are hidden.
void GrowthTimedPanelManager::SetRoundVisuals(const GrowthEventRowView& row, int current, int total, bool claimed) {
    // A reused row may still carry an endless pulse, which would go on changing the alpha set
    // below.
    StopRoundPulseTween(row);
    for (int round = 0; round < Count(row.roundImages); ++round) {
        Image& marker = *row.roundImages[round];
        marker.node().SetActive(round < total);
        marker.color = marker.color.WithAlpha(round <= current ? 1.f : TargetAlphaValue);
        // The round being played pulses until its reward is taken.
        if (round == current && !claimed)
            Tween::Fade(marker, TargetAlphaValue, PulseDuration).SetLoops(Forever, Loop::Yoyo);
    }
}

void GrowthTimedPanelManager::StopRoundPulseTween(const GrowthEventRowView& row) {
    for (const Ref<Image>& marker : row.roundImages) Tween::KillAll(marker);
}

void GrowthTimedPanelManager::UpdateItemTexts() {
    const DateTime now = Now();
    for (int i = 0; i < _activeCount && i < Count(rowPool_.Objects); ++i) {
        const std::int64_t seconds = GetSecondsUntil(_activeWindows[i].EndLocal, now);
        rowPool_.Objects[i]->view.endTimeText->SetText(
            "⏱ " + Extentions::GetTimeTextFromTimeSpan(TimeSpan::FromSeconds(static_cast<double>(seconds))));
    }
}

// Without a boundary, as when no event is shown and none is coming, the list is rebuilt at each
// tick, so an event that the scheduler reports later still appears.
void GrowthTimedPanelManager::HandleOnSecondsTick() {
    if (_nextBoundaryLocal && Now() < *_nextBoundaryLocal) return UpdateItemTexts();
    Rebuild();
}

void GrowthTimedPanelManager::RefreshExclamationMarksNow() {
    const Ref<GrowthPanelUIManager> root = GrowthPanelUIManager::Instance();
    if (!root || !_isPanelOpened) return;
    for (int i = 0; i < _activeCount && i < Count(rowPool_.Objects); ++i) {
        rowPool_.Objects[i]->view.exclamationMark->ToggleExlamation(
            root->HasClaimableInContentPanel(_activeWindows[i].Config.Get(), _activeWindows[i].CycleIndex));
    }
}

// The index was fixed when the row was made, so it is checked against the present count, which is
// 0 after closing. The window is copied and stays valid for both calls even if the first leads to
// a rebuild.
void GrowthTimedPanelManager::HandleGoEventContent(int index) {
    if (index >= _activeCount) return;
    const GrowthEventWindow window = _activeWindows[index];
    if (const Ref<GrowthContentPanelManager> tasks = GrowthContentPanelManager::Instance())
        tasks->OpenPanel(window.Config.Get(), window.CycleIndex);
    if (const Ref<GrowthPackManager> packs = GrowthPackManager::Instance())
        packs->Init(window.Config.Get(), window.CycleIndex);
}

}  // namespace qs
