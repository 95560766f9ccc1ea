#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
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

private:
    void Rebuild();
    void UpdateItemTexts();
    void HandleOnSecondsTick();
    void HandleGoEventContent(int index);
    /// Past rounds and the current one at full alpha, later ones faint; the current one pulses while unclaimed.
    static void SetRoundVisuals(const GrowthEventRowView& row, int current, int total, bool claimed);
    static void StopRoundPulseTween(const GrowthEventRowView& row);

    static constexpr float TargetAlphaValue = 0.35f, PulseDuration = 0.6f;

    using Row = GrowthRow<GrowthEventRowView>;
    /// The rows in the pool's order: row i shows window i.
    std::vector<Ref<Node>> RowNodes() const;

    GrowthView view_;
    BasicPool<Row> rowPool_;
    std::optional<Vec2> openRest_;
    bool playIntroOnNextRebuild_ = false;
    std::vector<GrowthEventWindow> _activeWindows;
    std::vector<std::string> _durationCache;
    int _activeCount = 0;
    bool _isPanelOpened = false;
    std::optional<DateTime> _nextBoundaryLocal;
};

}  // namespace qs
