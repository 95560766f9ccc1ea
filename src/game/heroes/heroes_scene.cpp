#include "game/heroes/heroes_scene.h"

#include "game/heroes/cards/hero_card_animate_controller.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/heroes/figures/hero_manager.h"
#include "game/heroes/perks/perks_panel.h"
#include "game/heroes/skills/skill_purchase_area.h"
#include "game/heroes/skills/skill_purchase_panel.h"
#include "game/heroes/skills/skills_panel.h"
#include "game/persistence/data_handler.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/levels/road_object_kinds.h"

namespace qs {

void BuildHeroes(Node& root) {
    DataHandler::RegisterData<HeroCardDataSO>();
    DataHandler::RegisterData<HeroPerksDataSO>();
    DataHandler::RegisterData<SelectedHeroDataSO>();

    root.AddChild("HeroesPanel").Add<HeroesPanel>();
    root.AddChild("PerksPanel").Add<PerksPanel>();
    root.AddChild("HeroCardAnimateController").Add<HeroCardAnimateController>();

    root.AddChild("HeroManager").Add<HeroManager>();

    BuildSkillPurchasePanel(root);
    RegisterRoadObjectKind({"SkillArea", road::Width, BuildSkillPurchaseArea});
    BuildSkillsPanel(root);
}

}  // namespace qs
