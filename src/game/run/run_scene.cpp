/*
 * Assembles the run's part of the game scene: start area, environment, player, cameras, weapons,
 * pickups and finish screens. The UI manager, its panels and the game mode manager must exist
 * beforehand, since they are used here without a check. Only the raid overlay is put off, to a
 * handler that runs once a mode has been dressed.
 */
#include "game/run/run_scene.h"

#include "engine/scene/prefab.h"
#include "engine/ui/canvas_group.h"
#include "game/run/raids/raid_overlay.h"
#include "game/run/start/temporary_ui_object.h"
#include "game/ui/screens/game_mode_manager.h"
#include "game/ui/screens/ui_manager.h"

#include "game/run/camera/camera_builder.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/effects/material_tiling_manager.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/finish/finish_panel_layout.h"
#include "game/run/pickups/pickup_pool.h"
#include "game/run/player/player_builder.h"
#include "game/run/wall/wall_layout.h"
#include "game/run/weapons/weapon_stack.h"

namespace qs {

void BuildRun(Node& root) {
    const UIManager& screens = *UIManager::Instance();
    // Goes beside the pre-game panel in the UI tree, not under `root`.
    BuildTapToStart(*screens.preGamePanel);
    BuildEnvironment(root);

    root.AddChild("ParticleManager").Add<ParticleManager>();
    root.AddChild("MaterialTilingManager").Add<MaterialTilingManager>();

    BuildPlayer(root);
    BuildCameras(root);
    root.AddChild("DamagableManager").Add<DamagableManager>();

    BuildWeaponStack(root);

    root.AddChild("PickupPool").Add<PickupPool>();
    BuildLevelEnd(root);
    BuildLevelFinishPanel();

    GameModeManager& modes = *GameModeManager::Instance();
    // The overlay depends on the mode, which this event brings; modes that are not raids get none.
    modes.OnDressed.Add(modes, [&modes](GameMode mode) {
        if (IsRaid(mode)) modes.raidUIContent = Instantiate(BuildRaidOverlay, *UIManager::Instance()->gamePanel, mode);
    });
}

}  // namespace qs
