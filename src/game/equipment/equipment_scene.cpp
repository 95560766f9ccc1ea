#include "game/equipment/equipment_scene.h"

#include "engine/scene/prefab.h"
#include "game/equipment/artifacts/artifact_chest_save_manager.h"
#include "game/equipment/artifacts/artifact_onboarding.h"
#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/equipment/artifacts/artifact_sets_manager.h"
#include "game/equipment/artifacts/artifact_shop_panel.h"
#include "game/equipment/artifacts/artifact_stats_panel_manager.h"
#include "game/equipment/chests/chest_manager.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/equipment/gear/gear_set_bonuses_manager.h"
#include "game/equipment/items/inventory_item_box.h"
#include "game/equipment/items/inventory_manager.h"
#include "game/ui/onboarding/onboarding_manager.h"
#include "game/ui/rewards/reward_boxes.h"

namespace qs {

void BuildEquipment(Node& root) {
    OnboardingManager::Instance()->RegisterTutorial(FeatureType::Artifacts,
                                                    [] { ArtifactOnboarding::Instance()->OnboardMechanic(); });
    RegisterRewardBox<const InventoryItem*, int>([](Node& container, const InventoryItem* item, int quantity) {
        Instantiate(BuildInventoryItemBox, container, InventoryItemBox::DefaultSize)
            .Setup(item, static_cast<float>(quantity));
    });
    RegisterRewardBox<const GearData*, Rarity>([](Node& container, const GearData* gear, Rarity rarity) {
        Instantiate(BuildGearBox, container).Setup(gear, rarity);
    });
    RegisterRewardBox<GearEntry>([](Node& container, GearEntry gear) {
        Instantiate(BuildGearBox, container).Setup(FindGearData(gear.gearID), gear.rarity);
    });

    root.AddChild("InventoryManager").Add<InventoryManager>();

    root.AddChild("GearPanel").Add<GearPanel>();
    root.AddChild("GearSetBonusesManager").Add<GearSetBonusesManager>();

    root.AddChild("ChestManager").Add<ChestManager>();

    root.AddChild("ArtifactShopPanel").Add<ArtifactShopPanel>();

    root.AddChild("ArtifactSaveManager").Add<ArtifactSaveManager>();
    root.AddChild("ArtifactChestSaveManager").Add<ArtifactChestSaveManager>();
    root.AddChild("ArtifactSetsManager").Add<ArtifactSetsManager>();
    root.AddChild("ArtifactStatsPanelManager").Add<ArtifactStatsPanelManager>();
    root.AddChild("ArtifactPanelManager").Add<ArtifactPanelManager>();
    root.AddChild("ArtifactOnboarding").Add<ArtifactOnboarding>();
}

}  // namespace qs
