#include "game/core/core_scene.h"

#include "game/core/analytics/gameplay_stats_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/ui_collectable.h"
#include "game/core/energy/energy_manager.h"
#include "game/core/energy/energy_timer.h"
#include "game/core/flow/game_mode_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/flow/level_transition_panel.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/time/time_manager.h"

namespace qs {

void BuildCore(Node& root) {
    root.AddChild("GameplayStatsManager").Add<GameplayStatsManager>();

    root.AddChild("LevelTransitionPanel").Add<LevelTransitionPanel>();

    root.AddChild("SceneController").Add<SceneController>();

    root.AddChild("LevelManager").Add<LevelManager>();

    root.AddChild("GameModeManager").Add<GameModeManager>();

    root.AddChild("TimeManager").Add<TimeManager>();

    root.AddChild("CurrencyManager").Add<CurrencyManager>();

    root.AddChild("UICollectable").Add<UICollectable>();

    root.AddChild("EnergyManager").Add<EnergyManager>();

    root.AddChild("EnergyTimer").Add<EnergyTimer>();
}

}  // namespace qs
