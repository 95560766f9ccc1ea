#include "game/equipment/equipment_scene.h"

#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/equipment/artifacts/artifact_shop_panel.h"
#include "game/equipment/chests/chest_manager.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/equipment/items/inventory_manager.h"

namespace qs {

void BuildEquipment(Node& root) {
    root.AddChild("InventoryManager").Add<InventoryManager>();

    root.AddChild("GearPanel").Add<GearPanel>();

    root.AddChild("ChestManager").Add<ChestManager>();

    root.AddChild("ArtifactShopPanel").Add<ArtifactShopPanel>();

    root.AddChild("ArtifactPanelManager").Add<ArtifactPanelManager>();
}

}  // namespace qs
