/*
 * Connects the panels of the features to the pages of the two navigation bars. The small templates
 * turn a panel type into a plain function without arguments, and WireNormalBar and WireRaceBar
 * register these functions as closings, openings and sub-page tabs in the bar's TabPages. Nothing
 * opens while wiring; a panel's Instance is looked up when the bar calls the function. The normal
 * bar treats its panels as required, while the race bar tolerates missing ones.
 */
#include "game/wiring/tab_bars.h"

#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_shop_panel.h"
#include "game/companions/mounts/mount_transformation_panel_controller.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/equipment/artifacts/artifact_shop_panel.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/progression/talents/talent_manager.h"
#include "game/race/entry/race_fund_manager.h"
#include "game/race/raids/raids_panel.h"
#include "game/race/shops/race_event_shop_panel_manager.h"
#include "game/race/shops/race_shop_panel_manager.h"
#include "game/shop/panel/shop_manager.h"
#include "game/social/game/leaderboard_panel_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/race_navigation_bar.h"

namespace qs {
namespace {

// The panel must exist by the time the bar calls this; there is no check, unlike in OpenIfPresent.
template <class Panel>
void Open() {
    Panel::Instance()->OpenPanel();
}

// Also unchecked. It may run for a panel that is not open, because the closings are registered
// without regard to what is showing.
template <class Panel>
void Close() {
    Panel::Instance()->ClosePanel();
}

// For the race bar, whose panels may be absent from a scene. A missing panel makes the call do
// nothing.
template <class Panel>
void OpenIfPresent() {
    if (const auto panel = Panel::Instance()) panel->OpenPanel();
}

// The closing counterpart of OpenIfPresent, with the same silent skip.
template <class Panel>
void CloseIfPresent() {
    if (const auto panel = Panel::Instance()) panel->ClosePanel();
}

/// Closes the other panels of a page, then opens one.
template <class Panel, class... Others>
void SwitchTo() {
    (Others::Instance()->ClosePanel(), ...);
    // The fold above closes the others from left to right before this opens.
    // SwitchTo<PetsPanelManager, HeroesPanel, MountPanelManager> closes the heroes, then the
    // mounts, then opens the pets. A panel left out of Others stays as it was, so a new tab has to
    // be added to the list of each sibling.
    Panel::Instance()->OpenPanel();
}

// The page number is a template argument so that each page becomes its own function without
// parameters, as the tabs need. Both raid tabs share one panel, so switching between them closes
// nothing.
template <int Page>
void OpenRaids() {
    RaidsPanel::Instance()->OpenPanel(Page);
}

// Asks the panel afresh on each call, so the answer follows its current state. The panel must
// exist.
template <class Panel>
bool HasActions() {
    return Panel::Instance()->AreAnyActionsAvailable();
}

// Mounts need their own check because their actions are spread over three panels: transformations,
// free shop rewards and the mounts' content. The first one that answers yes ends the search, and
// all three panels are expected to exist.
bool AreAnyMountActionsAvailable() {
    return MountTransformationPanelController::Instance()->AnyActionableExists() ||
           MountShopPanel::Instance()->AreAnyFreeRewardsClaimable() ||
           MountContentPanelController::Instance()->AreAnyActionsAvailable();
}

void WireNormalBar(TabPages& pages) {
    using Bar = NavigationBar;
    // Closing comes in this order.
    pages.AddClosing(Close<ShopManager>, Bar::ShopPage);
    // The closings that name a page (shop, crew, gear and raids) pair it with the same panel that
    // SetOpening gives it below. Change the two together.
    pages.AddClosing(Close<HeroesPanel>, Bar::CrewPage);
    pages.AddClosing(Close<PetsPanelManager>);
    pages.AddClosing(Close<MountPanelManager>);
    // No tab or opening below touches the mount shop, so this is its only closing here. The same
    // holds for the artifact shop.
    pages.AddClosing(Close<MountShopPanel>);
    pages.AddClosing(Close<GearPanel>, Bar::GearPage);
    pages.AddClosing(Close<TalentManager>);
    pages.AddClosing(Close<ArtifactPanelManager>);
    pages.AddClosing(Close<ArtifactShopPanel>);
    pages.AddClosing(Close<RaidsPanel>, Bar::RaidsPage);

    // For crew, gear and raids the opening shows the same panel as the page's first tab: heroes,
    // equipment and raid page 0. Reordering the tabs means changing the opening too.
    pages.SetOpening(Bar::ShopPage, Open<ShopManager>);
    pages.SetOpening(Bar::CrewPage, Open<HeroesPanel>);
    pages.SetOpening(Bar::GearPage, Open<GearPanel>);
    pages.SetOpening(Bar::RaidsPage, OpenRaids<0>);

    // Each tab lists the other two panels as the ones to close. The heroes tab has no action
    // check, and the mounts tab is the one tied to a feature unlock.
    pages.SetSubPages(Bar::CrewPage,
                      {{.tab = {"Heroes", "🦸"}, .open = SwitchTo<HeroesPanel, PetsPanelManager, MountPanelManager>},
                       {.tab = {"Pets", "paw"},
                        .open = SwitchTo<PetsPanelManager, HeroesPanel, MountPanelManager>,
                        .hasActions = HasActions<PetsPanelManager>},
                       {.tab = {"Mounts", "mount"},
                        .open = SwitchTo<MountPanelManager, HeroesPanel, PetsPanelManager>,
                        .hasActions = AreAnyMountActionsAvailable,
                        .unlockedBy = FeatureType::Mounts}});
    pages.SetSubPages(Bar::GearPage, {{.tab = {"Equipment", "🛡️"},
                                       .open = SwitchTo<GearPanel, TalentManager, ArtifactPanelManager>,
                                       .hasActions = HasActions<GearPanel>},
                                      {.tab = {"Talents", "🔬"},
                                       .open = SwitchTo<TalentManager, GearPanel, ArtifactPanelManager>,
                                       .hasActions = HasActions<TalentManager>},
                                      {.tab = {"Artifacts", "🏺"},
                                       .open = SwitchTo<ArtifactPanelManager, GearPanel, TalentManager>,
                                       .hasActions = HasActions<ArtifactPanelManager>}});
    // These tabs ask one panel two different questions, so they use lambdas where the other pages
    // use HasActions.
    pages.SetSubPages(Bar::RaidsPage, {{.tab = {"Raids", "🏰"},
                                        .open = OpenRaids<0>,
                                        .hasActions = [] { return RaidsPanel::Instance()->AreAnyRaidsAvailable(); }},
                                       {.tab = {"Challenges", "trophy"}, .open = OpenRaids<1>, .hasActions = [] {
                                            return RaidsPanel::Instance()->AreAnyChallengesAvailable();
                                        }}});
}

void WireRaceBar(TabPages& pages) {
    using Bar = RaceNavigationBar;
    // None of the race closings names a page, and the race pages have no sub-pages.
    pages.AddClosing(CloseIfPresent<RaceShopPanelManager>);
    pages.AddClosing(CloseIfPresent<LeaderboardPanelManager>);
    pages.AddClosing(CloseIfPresent<RaceEventShopPanelManager>);
    // The fund panel's closing takes an argument, so CloseIfPresent does not fit. No page of this
    // bar opens the panel; it is only closed here.
    pages.AddClosing([] {
        if (const auto fund = RaceFundManager::Instance()) fund->CloseRaceFundPanel(false);
    });

    pages.SetOpening(Bar::ShopPage, OpenIfPresent<RaceShopPanelManager>);
    pages.SetOpening(Bar::LeaderboardPage, OpenIfPresent<LeaderboardPanelManager>);
    pages.SetOpening(Bar::EventShopPage, OpenIfPresent<RaceEventShopPanelManager>);
}

}  // namespace

// Each bar is wired only if it exists, so a scene may hold either one, both or neither.
void WireTabBars() {
    if (const auto bar = NavigationBar::Instance()) WireNormalBar(bar->pages);
    if (const auto bar = RaceNavigationBar::Instance()) WireRaceBar(bar->pages);
}

}  // namespace qs
