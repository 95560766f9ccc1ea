#include "game/companions/mounts/mount_panel_manager.h"

#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_save_load.h"

namespace qs {

void MountPanelManager::InitData() {
    MountSaveLoad::Instance()->Init();
    MountContentPanelController::Instance()->InitData();
}

}  // namespace qs
