#pragma once

#include "game/core/mono_singleton.h"
#include "game/events/growth/growth_layout.h"

namespace qs {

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
