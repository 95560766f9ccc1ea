/*
 * Takes the player from a gacha quest to the screen where it can be done. Init subscribes to the
 * go request, and the handler closes the gacha panels before it opens the target's screen.
 */
#include "game/events/gacha/gacha_go_panel_manager.h"

#include "game/companions/mounts/mount_panel_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/events/event_routes.h"
#include "game/events/gacha/gacha_panel_manager.h"
#include "game/events/gacha/gacha_quest_panel_manager.h"
#include "game/events/gacha/gacha_quests.h"
#include "game/events/gacha/gacha_ui_manager.h"
#include "game/progression/blessings/blessing_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/race/raids/raids_panel.h"

namespace qs {

using namespace EventRoutes;

// The flag keeps a second call from adding the handler twice, which would open the target twice
// for one request.
void GachaGoPanelManager::Init() {
    if (_isInitialized) return;
    TheEvents<QuestEvents>().OnGachaGoQuestRequested.Add(this, &GachaGoPanelManager::HandleGoQuestRequested);
    _isInitialized = true;
}

void GachaGoPanelManager::HandleGoQuestRequested(GachaQuestGoTarget target, int /*missionIndex*/) {
    // Leaves before the closing below, so a quest without a target keeps its panels open.
    if (target == GachaQuestGoTarget::None) return;
    if (const auto quests = GachaQuestPanelManager::Instance()) quests->ClosePanel();
    if (const auto draws = GachaPanelManager::Instance()) draws->ClosePanel();
    if (const auto owner = GachaUIManager::Instance()) owner->ClosePanel();
    switch (target) {
        case GachaQuestGoTarget::None: return;
        case GachaQuestGoTarget::BlessingPanel: OpenIfPresent<BlessingManager>(); return;
        case GachaQuestGoTarget::ShopPanel: OpenShopPanel(); return;
        case GachaQuestGoTarget::RaidPanel:
            // Navigation is tried first; the raids panel is opened directly only when that fails.
            if (!TryOpenViaNavigation(Events, Raids)) OpenIfPresent<RaidsPanel>(0);
            return;
        case GachaQuestGoTarget::MounthPanel:
            // The mounts page is opened first, and then its transformation part on top of it.
            OpenSubPage(Crew, Mounts);
            if (const auto mounts = MountPanelManager::Instance()) mounts->OnClickTransformationPanelButton();
            return;
        case GachaQuestGoTarget::PetPanel: OpenSubPage(Crew, Pets); return;
        case GachaQuestGoTarget::PrestigePanel: OpenIfPresent<PrestigeManager>(); return;
        // Closing the panels above was all that was needed.
        case GachaQuestGoTarget::MainScreen: return;
    }
}

void GachaGoPanelManager::OpenShopPanel() { TryOpenViaNavigation(Shop, 0); }

void GachaGoPanelManager::OpenEquipmentPanel() { OpenSubPage(Gear, GearItems); }

}  // namespace qs
