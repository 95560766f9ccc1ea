/*
 * Binds a side panel to an event's open window and shows or hides its popup together with the
 * currency on the top bar. Bind comes first, as ShowEndTime reads the window it found. Open and
 * Close pair up through `open_`, so the bar is changed and put back once for each opening.
 */
#include "game/events/gacha/gacha_week_panel.h"

#include "game/core/time/time_manager.h"
#include "game/events/event_clock.h"

namespace qs {

void GachaWeekPanel::Bind(ConfigRow<GachaEventConfig> eventConfig, int week, ConfigRow<GachaEventConfig> fallback) {
    config = eventConfig;
    weekIndex = week;
    hasWindow_ = GachaUi::ResolveWindow(config, fallback, window_);
    if (hasWindow_) weekIndex = window_.WeekIndex;
}

void GachaWeekPanel::ShowEndTime(const GachaSideView& side) const {
    if (!hasWindow_) return;
    side.endTimeText->SetText(
        PackEndTimeText(GetSecondsUntil(window_.EndLocal, TimeManager::GetCurrentServerDateTime())));
}

bool GachaWeekPanel::Open(const GachaSideView& side, CurrencyType currency) {
    if (open_) return false;
    open_ = true;
    side.popup.Show();
    topBar_.Show({currency});
    return true;
}

bool GachaWeekPanel::Close(const GachaSideView& side) {
    if (!open_) return false;
    open_ = false;
    side.popup.Hide();
    topBar_.Restore();
    return true;
}

}  // namespace qs
