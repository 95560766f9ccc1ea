#include "game/events/events_scene.h"

#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_gift_packs.h"
#include "game/events/gacha/gacha_grand_prize.h"
#include "game/events/gacha/gacha_panel_data_manager.h"
#include "game/events/gacha/gacha_panels.h"
#include "game/events/gacha/gacha_quests.h"
#include "game/events/gacha/gacha_ui_manager.h"
#include "game/events/god_set_shops.h"
#include "game/events/growth/growth_content_save_manager.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/events/growth/growth_go_panel_manager.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/events/growth/growth_panels.h"
#include "game/events/timed/timed_event_label.h"
#include "game/events/timed/timed_events_panel.h"
#include "game/shop/shop_hooks.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/screen_layers.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float TimedCardAboveMiddle = 190;

}  // namespace

void BuildEvents(Node& root) {
    AnswerGodSetShops();
    root.AddChild("GrowthEventManager").Add<GrowthEventManager>();
    root.AddChild("GrowthContentSaveManager").Add<GrowthContentSaveManager>();
    root.AddChild("GrowthPanelUIManager").Add<GrowthPanelUIManager>();
    root.AddChild("GrowthGoPanelManager").Add<GrowthGoPanelManager>();

    root.AddChild("GachaEventManager").Add<GachaEventManager>();
    root.AddChild("GachaPanelDataManager").Add<GachaPanelDataManager>();
    root.AddChild("GachaGiftPackPanelDataManager").Add<GachaGiftPackPanelDataManager>();
    root.AddChild("GachaQuestDataManager").Add<GachaQuestDataManager>();
    root.AddChild("GachaGrandPrizeDataManager").Add<GachaGrandPrizeDataManager>();
    root.AddChild("GachaQuestEventCallbacks").Add<GachaQuestEventCallbacks>();
    root.AddChild("GachaUIManager").Add<GachaUIManager>();

    root.AddChild("TimedEventsPanel").Add<TimedEventsPanel>();
    ShopAnswers().claimTimedEventTrack = [] { TimedEventsPanel::Instance()->ClaimAllClaimable(); };
    // The growth and gacha tiles on either side of the road; the wider timed event's card under them, clear of both
    // side stacks. The card hangs from the middle of the screen, as the road does, so that at any height it lies on the
    // open road between the first gates and the crowd rather than over the gates' labels.
    Node& panel = *UIManager::Instance()->preGamePanel;
    const auto column = [&](std::string name, bool right) -> Node& {
        return kit::Named(name, kit::Column(panel, 0, RoadsideTilePlace(right)));
    };
    BuildTimedGrowthPanelButton(column("GrowthColumn", false));
    BuildAgeGachaButton(column("GachaColumn", true));
    Node& timedRow =
        kit::Named("TimedEventRow", kit::Row(panel, Theme::Gap, At::Center(320, 100, -45, TimedCardAboveMiddle)));
    BuildTimedEventLabel(timedRow);
}

}  // namespace qs
