/*
 * Connects mounts and pets to the rest of the game and adds their managers to the scene. Hooks
 * come first: battle power, troop loadout, tutorials and granted cards all receive functions, not
 * objects. The hooks written here look up their singletons when called, which is why they can be
 * registered before the components below exist. `OnboardingManager` is used at once, so it must
 * stand before this runs.
 */
#include "game/companions/companions_scene.h"

#include "game/companions/companion_grants.h"
#include "game/companions/companion_power.h"
#include "game/companions/mounts/mount_chest_controller.h"
#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_equipper.h"
#include "game/companions/mounts/mount_manager.h"
#include "game/companions/mounts/mount_onboarding.h"
#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mount_shop_panel.h"
#include "game/companions/mounts/mount_stable.h"
#include "game/companions/mounts/mount_transformation_panel_controller.h"
#include "game/companions/pets/pet_build_manager.h"
#include "game/companions/pets/pet_build_panel_controller.h"
#include "game/companions/pets/pet_card_roll_controller.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pet_level_rarity_controller.h"
#include "game/companions/pets/pet_manager.h"
#include "game/companions/pets/pet_onboarding.h"
#include "game/companions/pets/pet_shop_manager.h"
#include "game/companions/pets/pet_slots.h"
#include "game/companions/pets/pet_stats_controller.h"
#include "game/companions/pets/pet_summon_manager.h"
#include "game/companions/pets/pets_info_panel_controller.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/run/troops/loadout.h"
#include "game/ui/onboarding/onboarding_manager.h"

namespace qs {

void BuildCompanions(Node& root) {
    // Until their managers are added these return 1 for pets and 0 for mounts.
    BattlePowerManager::Companions() = {.pets = PetBattlePower, .mounts = MountBattlePower};
    Loadout().mountedIndex = MountSaveLoad::GetMountedIndex;
    Loadout().addMount = [](Node& troop) { troop.Add<MountEquipper>(); };
    // Callable only once `PetManager` has been added below, since its instance is dereferenced
    // without a test.
    Loadout().setPetsShooting = [](bool shooting) {
        PetManager& pets = *PetManager::Instance();
        if (shooting) {
            pets.StartAllTroopShooters();
        } else {
            pets.StopAllTroopShooters();
        }
    };
    OnboardingManager& onboarding = *OnboardingManager::Instance();
    onboarding.RegisterTutorial(FeatureType::Pet, [] { PetOnboarding::Instance()->OnboardMechanic(); });
    onboarding.RegisterTutorial(FeatureType::Mounts, [] { MountOnboarding::Instance()->OnboardMechanic(); });
    RegisterCompanionGrants();

    // The components each get a node of their own, and node names do not always match the class:
    // `PetSlots` carries `PetsUIToThreeDSlotController`, and `PetBuild` is a different node from
    // `PetBuildManager`.
    root.AddChild("PetShopManager").Add<PetShopManager>();

    root.AddChild("PetsPanelManager").Add<PetsPanelManager>();
    // Pet cards can be granted only from here on, as `canTake` refuses them without this manager.
    root.AddChild("PetCardsManager").Add<PetCardsManager>();
    root.AddChild("PetSummonManager").Add<PetSummonManager>();
    root.AddChild("PetBuildManager").Add<PetBuildManager>();
    root.AddChild("PetCardRoll").Add<PetCardRollController>();
    root.AddChild("PetSlots").Add<PetsUIToThreeDSlotController>();
    root.AddChild("PetsInfoPanel").Add<PetsInfoPanelController>();
    root.AddChild("PetBuild").Add<PetBuildPanelController>();
    root.AddChild("PetLevelRarity").Add<PetLevelRarityController>();
    root.AddChild("PetStats").Add<PetStatsController>();
    root.AddChild("PetOnboarding").Add<PetOnboarding>();

    root.AddChild("PetManager").Add<PetManager>();

    root.AddChild("MountShopPanel").Add<MountShopPanel>();

    // Mount cards are likewise refused until this store stands.
    root.AddChild("MountSaveLoad").Add<MountSaveLoad>();
    root.AddChild("MountStable").Add<MountStable>();
    root.AddChild("MountPanelManager").Add<MountPanelManager>();

    root.AddChild("MountManager").Add<MountManager>();
    // The stats index comes from here; without this panel `MountBattlePower` is 0 whatever mounts
    // are owned.
    root.AddChild("MountContent").Add<MountContentPanelController>();
    root.AddChild("MountTransformation").Add<MountTransformationPanelController>();
    root.AddChild("MountChest").Add<MountChestController>();
    root.AddChild("MountOnboarding").Add<MountOnboarding>();
}

}  // namespace qs
