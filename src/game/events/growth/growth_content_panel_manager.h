#pragma once

#include <optional>
#include <vector>

#include "game/core/config/config_row.h"
#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/events/growth/growth_content_save.h"
#include "game/events/growth/growth_layout.h"
#include "game/events/growth/growth_schedule.h"

namespace qs {

/// The Tasks tab of one occurrence: the missions of its current round, each claimed on its own, then the round's
/// reward, which moves the occurrence on to the next round with the surplus carried over.
class GrowthContentPanelManager final : public MonoSingleton<GrowthContentPanelManager> {
public:
    static constexpr const char* MissionRewardSource = "growth_mission_reward";

    explicit GrowthContentPanelManager(const GrowthTasksView& view) : view_(view) {}

    void OpenPanel(const GrowthEventConfig* config, int cycleIndex);
    void ClosePanel();
    /// Steps aside for the packs of the same event.
    void ClosePanelGoWithAnim();
    bool IsOpen() const { return _isPanelOpened; }
    bool HasClaimableMission() const;
    bool HasClaimableRoundReward() const;
    void TryClaimMission(int mission);
    void TryClaimCurrentRoundReward();
    const GrowthEventConfig* GetGrowthEventConfig() const { return _config.Get(); }
    int GetGrowthEventCycleIndex() const { return _cycleIndex; }

private:
    void Save();
    void Rebuild();
    void RefreshMissionsUiOnly();
    void RefreshRoundCompletionUiOnly();
    void HandleOnSecondsTick();
    void GrantMissionRewards(const std::vector<CurrencyType>& items, const std::vector<int>& amounts);
    void AfterClaim();

    using Row = GrowthRow<GrowthMissionRowView>;

    GrowthTasksView view_;
    /// Row i always shows mission i; only its place follows the order.
    BasicPool<Row> rowPool_;
    std::optional<Vec2> openRest_;
    ConfigRow<GrowthEventConfig> _config;
    int _cycleIndex = -1;
    std::optional<GrowthEventWindow> _window;
    GrowthContentSaveData _save;
    bool _isPanelOpened = false;
};

}  // namespace qs
