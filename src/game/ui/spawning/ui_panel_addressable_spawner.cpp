/*
 * Routes the spawner's callbacks to virtual hooks. As onSpawnButtonClicked is set here, a tap goes
 * to that hook, whose base version calls Spawn. The start and the abort of a load have no hook.
 */
#include "game/ui/spawning/ui_panel_addressable_spawner.h"

namespace qs {

void UIPanelAddressableSpawner::Init() {
    using Self = UIPanelAddressableSpawner;
    if (!source.spawnParent) source.spawnParent = node();
    spawner_.Init(source, {.onSpawnCompleted = {this, &Self::OnSpawnCompleted},
                           .onButtonClickOpen = {this, &Self::OnButtonClickOpen},
                           .onSpawnButtonClicked = {this, &Self::OnSpawnButtonClicked},
                           .onInit = {this, &Self::OnInit},
                           .onShutdown = {this, &Self::OnShutdown}});
}

}  // namespace qs
