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
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/tab_pages.h"
#include "game/ui/onboarding/onboarding_manager.h"

namespace qs {
namespace {

/// What the run reads of the gear that the player wears.
void AnswerLoadout() {
    RunLoadout& loadout = Loadout();
    loadout.wornGearIds = [] { return GearManager::Instance()->GetEquippedGearsIDs(); };
    loadout.gearWeapon = [] {
        const GearManager& gear = *GearManager::Instance();
        const GearRartiyTypePair* weapon = gear.GetEquippedGearData(GearType::Weapon);
        if (!weapon) return std::optional<GearWeapon>();
        const GearData* data = gear.GetGearData(weapon);
        return std::optional(GearWeapon{.rarity = weapon->gearRarity,
                                        .level = gear.GetGearLeveOfType(GearType::Weapon),
                                        .set = data ? std::optional(data->gearSet) : std::nullopt});
    };
    loadout.showGearWeapon = [](Node& place) {
        GearBox* box = place.GetInChildren<GearBox>(Include::Inactive);
        if (!box) {
            box = &BuildGearBox(place);
            box->SetRestScale(place.Size().x / GearBox::Size);
        }
        const GearManager& gear = *GearManager::Instance();
        const GearRartiyTypePair* weapon = gear.GetEquippedGearData(GearType::Weapon);
        box->Setup(gear.GetGearData(weapon), weapon ? weapon->gearRarity : Rarity::Base);
    };
}

/// The gear is the gear page's own panel and its first sub tab; the artifacts are its third, after the talents.
void AddGearPages() {
    const auto bar = NavigationBar::Instance();
    if (!bar) return;
    constexpr int Gear = NavigationBar::GearPage;
    bar->pages.SetOpening(Gear, OpenPanelOf<GearPanel>, ClosePanelOf<GearPanel>);
    bar->pages.AddSubPage(Gear, 0, PanelSubPage<GearPanel>({"Equipment", "🛡️"}));
    bar->pages.AddSubPage(Gear, 2, PanelSubPage<ArtifactPanelManager>({"Artifacts", "🏺"}));
    // The artifacts' shop opens over their page.
    bar->pages.AddClosing(ClosePanelOf<ArtifactShopPanel>, Gear, 2);
}

}  // namespace

void BuildEquipment(Node& root) {
    AnswerLoadout();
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
    AddGearPages();
}

}  // namespace qs
