#pragma once

#include <optional>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/events/growth/growth_content_save.h"
#include "game/events/growth/growth_layout.h"
#include "game/events/growth/growth_schedule.h"

namespace qs {

/// The Event tab: a row for every running event whose feature is open. It counts down each second and rebuilds
/// when a shown window ends or the next one starts.
class GrowthTimedPanelManager final : public MonoSingleton<GrowthTimedPanelManager> {
public:
    explicit GrowthTimedPanelManager(const GrowthView& view) : view_(view) {}

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return _isPanelOpened; }
    void RefreshExclamationMarksNow();
    int ShownCount() const { return _activeCount; }

private:
    void Rebuild();
    void UpdateItemTexts();
    void HandleOnSecondsTick();
    void HandleGoEventContent(int index);

    GrowthView view_;
    std::vector<GrowthEventRowView> rows_;
    std::vector<GrowthEventWindow> _activeWindows;
    std::vector<std::string> _durationCache;
    int _activeCount = 0;
    bool _isPanelOpened = false;
    std::optional<DateTime> _nextBoundaryLocal;
};

/// The Tasks tab of one occurrence: the missions of its current round, each claimed on its own, then the round's
/// reward, which moves the occurrence on to the next round with the surplus carried over.
class GrowthContentPanelManager final : public MonoSingleton<GrowthContentPanelManager> {
public:
    static constexpr const char* MissionRewardSource = "growth_mission_reward";

    explicit GrowthContentPanelManager(const GrowthTasksView& view) : view_(view) {}

    void OpenPanel(const GrowthEventConfig* config, int cycleIndex);
    void ClosePanel();
    bool IsOpen() const { return _isPanelOpened; }
    bool HasClaimableMission() const;
    bool HasClaimableRoundReward() const;
    void TryClaimMission(int mission);
    void TryClaimCurrentRoundReward();
    const GrowthEventConfig* GetGrowthEventConfig() const { return _config; }
    int GetGrowthEventCycleIndex() const { return _cycleIndex; }

private:
    void Save();
    void Rebuild();
    void RefreshMissionsUiOnly();
    void RefreshRoundCompletionUiOnly();
    void HandleOnSecondsTick();
    void GrantMissionRewards(const std::vector<CurrencyType>& items, const std::vector<int>& amounts);
    void AfterClaim();

    GrowthTasksView view_;
    std::vector<GrowthMissionRowView> rows_;
    const GrowthEventConfig* _config = nullptr;
    int _cycleIndex = -1;
    std::optional<GrowthEventWindow> _window;
    GrowthContentSaveData _save;
    bool _isPanelOpened = false;
};

/// The growth events' page, with both tabs.
class GrowthPanel final : public Component {
public:
    explicit GrowthPanel(const GrowthView& view);

    void Open();
    void Close();
    bool IsOpen() const { return view_.page.IsShown(); }
    /// Back from an event's tasks to the list, or out of the page.
    void Back();

private:
    GrowthView view_;
};

/// The pre-run button of the growth events, with a badge while any of them has something to claim.
class TimedGrowthPanelButton final : public MonoSingleton<TimedGrowthPanelButton> {
public:
    explicit TimedGrowthPanelButton(const GrowthButtonView& view) : view_(view) {}

    void HandleExclamationMark();
    void HandleOnButtonClick();

private:
    void Start() override;

    GrowthButtonView view_;
};

GrowthPanel& BuildGrowthPanel(Node& layer);
void BuildTimedGrowthPanelButton(Node& stack);

}  // namespace qs
