/*
 * Gives out gacha rewards, finds the event window that is open now, and builds the frame of a side
 * popup. Give hands over one currency without a popup of its own, which lets a draw show its
 * prizes later, while Grant pays a list and shows it at once. ResolveWindow brings the schedule up
 * to date before it looks for a window.
 */
#include "game/events/gacha/gacha_panel_tools.h"

#include "game/core/time/time_manager.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/grants.h"

namespace qs {

namespace GachaUi {

void Give(CurrencyType item, int amount, const char* source) {
    if (amount > 0) Grants::Give(GrantedItem::Of(item, amount), source);
}

void Grant(const std::vector<std::pair<CurrencyType, int>>& rewards, const char* source) {
    Grants::GiveAndShow(GrantedCurrencies(rewards), source);
}

bool ResolveWindow(ConfigRow<GachaEventConfig>& config, ConfigRow<GachaEventConfig> fallback,
                   GachaEventWindow& window) {
    const Ref<GachaEventManager> scheduler = GachaEventManager::Instance();
    if (!scheduler) return false;
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    // The schedule is refreshed at the same moment that the lookups use, so the active windows
    // read below agree with now.
    scheduler->RefreshAt(now);
    // A given config is final: if its window is closed the answer is false, and neither the
    // fallback nor another event is tried.
    if (config) return scheduler->TryGetActiveWindowForConfig(config, now, window);
    if (fallback && scheduler->TryGetActiveWindowForConfig(fallback, now, window)) {
        config = fallback;
        return true;
    }
    if (scheduler->ActiveEventCount() == 0 || !scheduler->GetActiveWindow(0).Config) return false;
    window = scheduler->GetActiveWindow(0);
    config = window.Config;
    return true;
}

}  // namespace GachaUi

GachaSideView BuildGachaSideView(Node& layer, std::string title, Color color) {
    // Used for the header and for the inset of the list, so a change here moves both together.
    constexpr float HeaderHeight = 120;
    const kit::PanelView popup = kit::Popup(layer, std::move(title), color, {680, 1000});
    Image& header = kit::Card(*popup.body, Theme::White, At::TopStrip(HeaderHeight));
    const auto tile = kit::IconTile(header, {}, Theme::Purple, At::Left(96, 96, 12));
    return {.popup = popup,
            .eventImage = tile.icon,
            .titleText = kit::InkLabel(header, "", Theme::HeadingSize, At::TopStrip(48, 14, 124, 12), Align::Left),
            .endTimeText = kit::Note(header, "", Theme::SmallSize, At::TopStrip(32, 70, 124, 12), Align::Left),
            .body = kit::Area(popup.body, "List", At::Fill(0, 0, HeaderHeight + Theme::Gap, 0))};
}

}  // namespace qs
