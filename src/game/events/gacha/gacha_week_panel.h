#pragma once

#include "game/events/gacha/gacha_panel_tools.h"
#include "game/events/gacha/gacha_schedule.h"
#include "game/events/gacha/gacha_top_bar.h"

namespace qs {

/// What a side panel over the draw panel keeps of the event week it shows: the config and its window, whether the
/// panel is open, and the currency it puts on the top bar while it is.
class GachaWeekPanel {
public:
    ConfigRow<GachaEventConfig> config;
    int weekIndex = 0;

    /// To the open window of `eventConfig`; without one, of `fallback`, else of the first open event. The week follows
    /// the window found and stays as given when none is open.
    void Bind(ConfigRow<GachaEventConfig> eventConfig, int week, ConfigRow<GachaEventConfig> fallback);
    /// The countdown to the window's end; left as it was without a window.
    void ShowEndTime(const GachaSideView& side) const;

    /// False, changing nothing, when it already is open.
    bool Open(const GachaSideView& side, CurrencyType currency);
    /// False, changing nothing, when it is not open.
    bool Close(const GachaSideView& side);
    bool IsOpen() const { return open_; }

private:
    GachaEventWindow window_;
    bool hasWindow_ = false;
    bool open_ = false;
    GachaTopBar topBar_;
};

}  // namespace qs
