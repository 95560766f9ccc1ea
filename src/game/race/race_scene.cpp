#include "game/race/race_scene.h"

#include "game/race/boosts/race_game_stats_manager.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/event/race_event_manager.h"
#include "game/race/raids/raids_panel.h"

namespace qs {

void BuildRace(Node& root) {
    root.AddChild("RaidsPanel").Add<RaidsPanel>();

    root.AddChild("RaceEventManager").Add<RaceEventManager>();

    root.AddChild("RaceEnergyManager").Add<RaceEnergyManager>();

    root.AddChild("RaceGameStatsManager").Add<RaceGameStatsManager>();
}

}  // namespace qs
