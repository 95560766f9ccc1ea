#include "game/run/run_scene.h"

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
}

}  // namespace qs
