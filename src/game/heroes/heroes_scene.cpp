/*
 * Sets up the hero features of a scene: saved data, panels, the figure manager and the skill
 * purchase area. The save data is registered before anything that may read it is added. The panels
 * hang under the given root, while the navigation bar and the road object registry are given ways
 * to open or build things later.
 */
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
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/tab_pages.h"

namespace qs {

void BuildHeroes(Node& root) {
    DataHandler::RegisterData<HeroCardDataSO>();
    DataHandler::RegisterData<HeroPerksDataSO>();
    DataHandler::RegisterData<SelectedHeroDataSO>();

    root.AddChild("HeroesPanel").Add<HeroesPanel>();
    // A scene may have no navigation bar; the heroes panel is then still built, but without a tab.
    if (const auto bar = NavigationBar::Instance()) {
        constexpr int Crew = NavigationBar::CrewPage;
        // The page itself and its first sub-page use the same pair of functions, so both routes
        // open and close the same panel.
        bar->pages.SetOpening(Crew, OpenPanelOf<HeroesPanel>, ClosePanelOf<HeroesPanel>);
        bar->pages.AddSubPage(
            Crew, 0, {.tab = {"Heroes", "🦸"}, .open = OpenPanelOf<HeroesPanel>, .close = ClosePanelOf<HeroesPanel>});
    }
    root.AddChild("PerksPanel").Add<PerksPanel>();
    root.AddChild("HeroCardAnimateController").Add<HeroCardAnimateController>();

    root.AddChild("HeroManager").Add<HeroManager>();

    BuildSkillPurchasePanel(root);
    // Nothing is built here; the road gets a kind by name, with its width and the function that
    // makes it.
    RegisterRoadObjectKind({"SkillArea", road::Width, BuildSkillPurchaseArea});
    BuildSkillsPanel(root);
}

}  // namespace qs
