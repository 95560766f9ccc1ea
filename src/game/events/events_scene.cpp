#include "game/events/events_scene.h"

#include "game/events/gacha/gacha_ui_manager.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/events/timed/timed_events_panel.h"

namespace qs {

void BuildEvents(Node& root) {
    root.AddChild("GrowthPanelUIManager").Add<GrowthPanelUIManager>();

    root.AddChild("GachaUIManager").Add<GachaUIManager>();

    root.AddChild("TimedEventsPanel").Add<TimedEventsPanel>();
}

}  // namespace qs
