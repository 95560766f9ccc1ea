#include "game/race/race_scene.h"

#include "game/race/boosts/race_game_stats_manager.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/event/race_event_manager.h"
#include "game/race/raids/raid_difficulty_selection_panel.h"
#include "game/race/raids/raids_panel.h"
#include "game/race/shops/race_event_shop_panel_manager.h"
#include "game/race/shops/race_shop_panel_manager.h"

namespace qs {

void BuildRace(Node& root) {
    root.AddChild("RaidsPanel").Add<RaidsPanel>();

    root.AddChild("RaceEventManager").Add<RaceEventManager>();

    root.AddChild("RaceEnergyManager").Add<RaceEnergyManager>();

    root.AddChild("RaceGameStatsManager").Add<RaceGameStatsManager>();
    root.AddChild("RaidDifficultySelectionPanel").Add<RaidDifficultySelectionPanel>();
    root.AddChild("RaceShop").Add<RaceShopPanelManager>();
    root.AddChild("RaceEventShop").Add<RaceEventShopPanelManager>();
}

}  // namespace qs
