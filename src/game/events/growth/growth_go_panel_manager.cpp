/*
 * Takes a mission's go request to the screen for its target. Init subscribes the handler to the
 * quest events; a request then closes the growth panel and opens the target through the navigation
 * bar, with some cases also opening a panel directly. The order matters: the growth panel closes
 * before the target opens.
 */
#include "game/events/growth/growth_go_panel_manager.h"

#include "game/companions/mounts/mount_panel_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/events/event_routes.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/race/raids/raids_panel.h"
#include "game/ui/navigation/navigation_bar.h"

namespace qs {
using namespace EventRoutes;

void GrowthGoPanelManager::Init() {
    // The flag is set only once the handler is added, so a call made before the quest events exist
    // can be repeated later, and a repeat after success can't subscribe twice.
    if (_isInitialized) return;
    auto* events = FindEvents<QuestEvents>();
    if (!events) return;
    events->OnGrowthGoQuestRequested.Add(this, &GrowthGoPanelManager::HandleGoQuestRequested);
    _isInitialized = true;
}

bool GrowthGoPanelManager::TryOpenViaNavigation(int tabIndex, int subTabIndex) {
    // The list hid the tab bar.
    return EventRoutes::TryOpenViaNavigation(tabIndex, subTabIndex, true);
}

void GrowthGoPanelManager::HandleGoQuestRequested(GrowthGoTarget target, int /*missionIndex*/) {
    // Returning before the panel is closed leaves the player where they were.
    if (target == GrowthGoTarget::None) return;
    if (const Ref<GrowthPanelUIManager> root = GrowthPanelUIManager::Instance()) root->ClosePanel();
    switch (target) {
        case GrowthGoTarget::None: return;
        case GrowthGoTarget::PetPanel: OpenSubPage(Crew, Pets, true); return;
        case GrowthGoTarget::ShopPanel: TryOpenViaNavigation(Shop, 0); return;
        case GrowthGoTarget::MountPanel:
            OpenSubPage(Crew, Mounts, true);
            if (const Ref<MountPanelManager> mounts = MountPanelManager::Instance())
                mounts->OnClickTransformationPanelButton();
            return;
        case GrowthGoTarget::EquipmentPanel: OpenSubPage(Gear, GearItems, true); return;
        case GrowthGoTarget::HeroPanel:
            TryOpenViaNavigation(Crew, Heroes);
            // Runs whatever the navigation returned, while the raid and challenge cases open a
            // panel only when navigation fails.
            OpenIfPresent<HeroesPanel>();
            return;
        case GrowthGoTarget::RaidPanel:
            // Raids and challenges share RaidsPanel; the argument tells them apart, 0 here and 1
            // below.
            if (!TryOpenViaNavigation(Events, Raids)) OpenIfPresent<RaidsPanel>(0);
            return;
        case GrowthGoTarget::ChallengePanel:
            if (!TryOpenViaNavigation(Events, Challenges)) OpenIfPresent<RaidsPanel>(1);
            return;
        case GrowthGoTarget::MainScreen:
            // The list hid the tab bar.
            if (const Ref<NavigationBar> navigation = NavigationBar::Instance()) navigation->ShowNavigationBar();
            return;
        case GrowthGoTarget::ArtifactPanel: OpenSubPage(Gear, Artifacts, true); return;
    }
}

}  // namespace qs
