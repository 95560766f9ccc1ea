/*
 * Sets up the equipment part of the scene: it connects gear to the run, the tutorials and the
 * granted items, then adds the managers and panels as children of the root. The connections are
 * callbacks that look up their manager when called, which is why they can be registered before the
 * managers exist. OnboardingManager is the exception, as it is used at once and has to be there
 * before BuildEquipment runs.
 */
#include "game/equipment/equipment_scene.h"

#include "game/equipment/artifacts/artifact_chest_save_manager.h"
#include "game/equipment/artifacts/artifact_onboarding.h"
#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/equipment/artifacts/artifact_sets_manager.h"
#include "game/equipment/artifacts/artifact_shop_panel.h"
#include "game/equipment/artifacts/artifact_stats_panel_manager.h"
#include "game/equipment/chests/chest_manager.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_grants.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/equipment/gear/gear_set_bonuses_manager.h"
#include "game/equipment/items/inventory_manager.h"
#include "game/run/troops/loadout.h"
#include "game/ui/onboarding/onboarding_manager.h"

namespace qs {
namespace {

/// What the run reads of the gear that the player wears.
void AnswerLoadout() {
    // Fills in the functions of the shared loadout object, so the run can ask about worn gear
    // without knowing GearManager. They use the manager unchecked, so they may be called only once
    // it has been added.
    RunLoadout& loadout = Loadout();
    loadout.wornGearIds = [] { return GearManager::Instance()->GetEquippedGearsIDs(); };
    loadout.gearWeapon = [] {
        const GearManager& gear = *GearManager::Instance();
        const GearRartiyTypePair* weapon = gear.GetEquippedGearData(GearType::Weapon);
        // No weapon worn gives an empty optional, which differs from a weapon without a set.
        if (!weapon) return std::optional<GearWeapon>();
        const GearData* data = gear.GetGearData(weapon);
        return std::optional(GearWeapon{.rarity = weapon->gearRarity,
                                        .level = gear.GetGearLeveOfType(GearType::Weapon),
                                        .set = data ? std::optional(data->gearSet) : std::nullopt});
    };
    loadout.showGearWeapon = [](Node& place) {
        // Inactive boxes count too; otherwise a hidden box would be missed and a second one built
        // into the same place.
        GearBox* box = place.GetInChildren<GearBox>(Include::Inactive);
        if (!box) {
            box = &BuildGearBox(place);
            // Fits the box to the width of the place: 56 wide gives a scale of 0.5.
            box->SetRestScale(place.Size().x / GearBox::Size);
        }
        const GearManager& gear = *GearManager::Instance();
        const GearRartiyTypePair* weapon = gear.GetEquippedGearData(GearType::Weapon);
        // Runs on each call, so a box found from before also takes on the weapon worn now.
        box->Setup(gear.GetGearData(weapon), weapon ? weapon->gearRarity : Rarity::Base);
    };
}

}  // namespace

void BuildEquipment(Node& root) {
    AnswerLoadout();
    // The lambda finds ArtifactOnboarding when the tutorial starts, though that component is added
    // last of all below.
    OnboardingManager::Instance()->RegisterTutorial(FeatureType::Artifacts,
                                                    [] { ArtifactOnboarding::Instance()->OnboardMechanic(); });
    RegisterGearGrants();

    root.AddChild("InventoryManager").Add<InventoryManager>();

    root.AddChild("GearManager").Add<GearManager>();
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
