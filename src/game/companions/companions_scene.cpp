#include "game/companions/companions_scene.h"

#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_manager.h"
#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_shop_panel.h"
#include "game/companions/mounts/mount_transformation_panel_controller.h"
#include "game/companions/pets/pet_manager.h"
#include "game/companions/pets/pet_shop_manager.h"
#include "game/companions/pets/pets_panel_manager.h"

namespace qs {

void BuildCompanions(Node& root) {
    root.AddChild("PetShopManager").Add<PetShopManager>();

    root.AddChild("PetsPanelManager").Add<PetsPanelManager>();

    root.AddChild("PetManager").Add<PetManager>();

    root.AddChild("MountShopPanel").Add<MountShopPanel>();

    root.AddChild("MountPanelManager").Add<MountPanelManager>();

    root.AddChild("MountManager").Add<MountManager>();
    root.AddChild("MountContent").Add<MountContentPanelController>();
    root.AddChild("MountTransformation").Add<MountTransformationPanelController>();
}

}  // namespace qs
