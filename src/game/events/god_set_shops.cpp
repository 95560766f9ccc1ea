/*
 * Supplies the two routes by which the God set's row leads to the growth shop and to the gacha, as
 * coroutines stored in GodSetShopRoutes. Each asks a panel manager to open its panel and waits
 * until it reports that it is open. The gacha route first checks the feature and the event, and
 * stops early when either is closed.
 */
#include "game/events/god_set_shops.h"

#include "engine/async/wait.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/equipment/gear/god_gear_set_label.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_ui_manager.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/events/growth/growth_shop_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/navigation/navigation_bar.h"

namespace qs {
namespace {

Task OpenGrowthShop() {
    const auto growth = GrowthPanelUIManager::Instance();
    if (!growth) co_return;
    growth->OpenPanel();
    // The shop tab is chosen only after the panel is open. The null test ends the wait if the
    // manager goes away meanwhile.
    co_await Until([growth] { return !growth || growth->IsPanelOpen(); });
    if (const auto switcher = GrowthEventShopSwitcher::Instance())
        switcher->SwitchPanel(GrowthEventShopSwitcher::GrowthEventShopPanelType::Shop);
}

Task OpenGacha() {
    if (!Extentions::IsFeatureUnlocked(FeatureType::Mounts)) {
        Toast("Unlocks at: Timeline 3, Era 3");
        co_return;
    }
    const auto gacha = GachaEventManager::Instance();
    // Read afresh: the last refresh may be from before a window opened.
    if (gacha) gacha->RefreshNow();
    if (!gacha || gacha->ActiveEventCount() <= 0) {
        // Without an upcoming window the route ends with no message.
        GachaEventWindow next;
        if (gacha && gacha->TryGetNearestUpcomingWindow(next))
            Toast("Event Opens in: " +
                  Extentions::FormatTimeSpan(next.StartLocal - TimeManager::GetCurrentServerDateTime()));
        co_return;
    }
    NavigationBar::Instance()->OpenViaNavigation(NavigationBar::MainPage);
    const auto panel = GachaUIManager::Instance();
    if (!panel) co_return;
    panel->OpenPanel();
    // GachaUIManager sets this flag when the opening is requested, so the wait does not cover the
    // panel's loading.
    co_await Until([panel] { return !panel || panel->isPanelOpen; });
}

}  // namespace

void AnswerGodSetShops() { GodSetShopRoutes() = {.openGrowthShop = OpenGrowthShop, .openGacha = OpenGacha}; }

}  // namespace qs
