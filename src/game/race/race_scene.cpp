/*
 * Puts the race and the raids into the scene and connects them to the systems that need their
 * answers. Most connections are callbacks that look their manager up when called, so they hold no
 * pointer to it, and many fall back to a neutral answer when it is absent. The currency,
 * leaderboard, tournament, recommendation and screen managers are used without a check, so they
 * must exist before `BuildRace` runs. The tab bars are checked, but must also exist by then, or
 * their pages are not added.
 */
#include "game/race/race_scene.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "game/core/config/raid_data.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/race/boosts/race_game_stats_manager.h"
#include "game/race/end/race_end_popup.h"
#include "game/race/energy/race_energy_display.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/entry/race_button.h"
#include "game/race/entry/race_fund_manager.h"
#include "game/race/entry/race_popups.h"
#include "game/race/event/current_race_window.h"
#include "game/race/event/race_event_manager.h"
#include "game/race/intro/feature_info_panel_manager.h"
#include "game/race/raids/raid_difficulty_selection_panel.h"
#include "game/race/raids/raid_payout.h"
#include "game/race/raids/raids_panel.h"
#include "game/race/shops/race_currency_grants.h"
#include "game/race/shops/race_event_shop_panel_manager.h"
#include "game/race/shops/race_shop_panel_manager.h"
#include "game/run/raids/raid_run.h"
#include "game/run/start/temporary_ui_object.h"
#include "game/shop/shop_hooks.h"
#include "game/social/game/leader_board_manager.h"
#include "game/social/game/tournament_backend_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "game/ui/navigation/tab_pages.h"
#include "game/ui/recommendations/recommendations_manager.h"
#include "game/ui/screens/game_mode_manager.h"
#include "game/ui/screens/ui_manager.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

/// The difficulty panel of the raid that the player left to upgrade.
void OpenRaid(RaidType type) {
    for (const RaidData& raid : Config().raidDatas) {
        // The panel gets the first entry of this type in the config; a type without an entry only
        // leaves a warning.
        if (raid.raidType == type) return RaidDifficultySelectionPanel::Instance()->OpenPanel(raid);
    }
    Log::Warning("there is no raid of type {} to go back to", EnumName(type));
}

/// What the shop asks of the race: the tower fund's level, and the race that its scene-start popups offer.
void AnswerShop() {
    ShopHooks& shop = ShopAnswers();
    shop.towerFundLevel = [] {
        const auto raids = RaidsPanel::Instance();
        // Level 0 stands for a scene without the raids' panel.
        return raids ? raids->GetRaidDifficultyLevel(RaidType::Tower) : 0;
    };
    // The tournament's answer, else the schedule's.
    shop.runningRace = [](DateTime now) -> std::optional<RaceEventWindow> {
        const auto races = RaceEventManager::Instance();
        if (!races) return std::nullopt;
        RaceEventWindow window;
        bool isActive = false;
        // The lookup also succeeds for a race still to come, so the active flag has to be tested
        // as well, or the shop would offer a race that has not begun.
        if (!races->TryGetCurrentOrNextWindow(LinkedRaceEventConfig(), now, window, isActive) || !isActive) {
            return std::nullopt;
        }
        return window;
    };
    shop.isFirstRaceEntry = [](const RaceEventWindow& race) {
        const auto races = RaceEventManager::Instance();
        // Without a manager no entry can have been recorded, so the race counts as new.
        return !races || races->IsFirstEntryInInstance(race);
    };
}

/// A race's level costs race energy; without enough the race shop opens.
bool RedirectForRaceEnergy(GameMode mode) {
    const auto raceEnergy = RaceEnergyManager::Instance();
    // Other modes, and a scene without race energy, are never redirected.
    if (mode != GameMode::Race || !raceEnergy || raceEnergy->CanAffordRace()) return false;
    Analytics::Event("player_without_race_energy_redirected_to_panel", AnalyticsLevel());
    if (const auto shop = RaceShopPanelManager::Instance()) shop->OpenPanel();
    // True tells the caller that the energy was short, whether or not there was a shop panel to
    // open.
    return true;
}

/// What a raid's run asks of the raids' hub.
void AnswerRaidHub() {
    // These answers use the raids' panel without a check, so they may only be called while it
    // exists; `BuildRace` adds it first.
    Raids() = {
        .difficultyLevel = [](RaidType raidType) { return RaidsPanel::Instance()->GetRaidDifficultyLevel(raidType); },
        .strengthOverPlayer =
            [](RaidType raidType) {
                const auto recommended =
                    static_cast<float>(RaidsPanel::Instance()->GetRecommendedBattlePower(raidType));
                // Above 1 the raid is stronger than the player: 1200 recommended against a power
                // of 1000 gives 1.2. Both sides are made floats, as whole numbers would give 1.
                return recommended / static_cast<float>(BattlePowerManager::Instance()->GetBattlePower());
            },
        .recommendedBattlePower =
            [](RaidType raidType) {
                return std::optional<int>(RaidsPanel::Instance()->GetRecommendedBattlePower(raidType));
            },
        .claimVictory =
            [](RaidType raidType, const std::string& source, EnergyPayout energy) {
                RaidsPanel& raids = *RaidsPanel::Instance();
                // Read before the level goes up, so a win at level 3 pays the rewards of level 3
                // and leaves the raid at 4. Swapping the two steps would pay for a level not yet
                // beaten.
                const RaidRewards rewards = raids.GetRaidRewards(raidType, raids.GetRaidDifficultyLevel(raidType));
                raids.IncrementRaidDifficultyLevel(raidType);
                PayRaidRewards(rewards, source, energy);
                raids.UseRaidTicket(raidType);
            },
    };
}

// The sub-tab is a template argument, so that each tab has a plain function without arguments to
// give to the page callbacks: 0 opens the raids, 1 the challenges.
template <int SubTab>
void OpenRaids() {
    RaidsPanel::Instance()->OpenPanel(SubTab);
}

/// The raids' page of the normal tab bar, with the raids and the challenges on one panel.
void AddRaidsPage() {
    const auto bar = NavigationBar::Instance();
    if (!bar) return;
    constexpr int Raids = NavigationBar::RaidsPage;
    // Entering the page from the bar starts on the raids; both sub-pages share one panel, so a
    // single closing serves them.
    bar->pages.SetOpening(Raids, OpenRaids<0>, ClosePanelOf<RaidsPanel>);
    // The sub-page numbers must match the arguments of `OpenRaids`, or a tab would open the other
    // one's content.
    bar->pages.AddSubPage(Raids, 0, {.tab = {"Raids", "🏰"}, .open = OpenRaids<0>, .hasActions = [] {
                                         return RaidsPanel::Instance()->AreAnyRaidsAvailable();
                                     }});
    bar->pages.AddSubPage(Raids, 1, {.tab = {"Challenges", "trophy"}, .open = OpenRaids<1>, .hasActions = [] {
                                         return RaidsPanel::Instance()->AreAnyChallengesAvailable();
                                     }});
}

/// The race's shops on its own tab bar, and its fund, which any page closes.
void AddRacePages() {
    const auto bar = RaceNavigationBar::Instance();
    if (!bar) return;
    using Bar = RaceNavigationBar;
    // Opening and closing look for the panel first, so a bar without the shop behind it does
    // nothing here.
    bar->pages.SetOpening(Bar::ShopPage, OpenPanelIfPresent<RaceShopPanelManager>,
                          ClosePanelIfPresent<RaceShopPanelManager>);
    bar->pages.SetOpening(Bar::EventShopPage, OpenPanelIfPresent<RaceEventShopPanelManager>,
                          ClosePanelIfPresent<RaceEventShopPanelManager>);
    // The fund is no page of this bar, so it needs a closing of its own, or it would stay open
    // over the page chosen next.
    bar->pages.AddClosing([] {
        if (const auto fund = RaceFundManager::Instance()) fund->CloseRaceFundPanel(false);
    });
}

}  // namespace

void BuildRace(Node& root) {
    // Comes before the page and the hub's answers, which reach for this panel without a check.
    root.AddChild("RaidsPanel").Add<RaidsPanel>();
    AddRaidsPage();
    AnswerRaidHub();
    AnswerShop();
    RegisterRaceCurrencyGrants();

    // Kept as a reference because the leaderboard's event below is bound to this component.
    auto& races = root.AddChild("RaceEventManager").Add<RaceEventManager>();
    // The backend counts its cycles from the same day as the schedule, so both give a race the
    // same cycle index. Asking for the anchor also initializes the manager if nothing has yet.
    TournamentBackendManager::Instance()->scheduleAnchor = [] {
        const auto manager = RaceEventManager::Instance();
        return manager ? manager->AnchorLocal() : RaceEventConfig::DefaultAnchorLocal();
    };
    // The leaderboard follows the race's window in every mode; a cycle that begins resets the race's own counts.
    LeaderBoardManager::Instance()->OnRaceWindowStarted.Add(races, [](int cycleIndex, bool isNewCycle) {
        // Energy is reset only for a new cycle, while the stats are set up at every start, as they
        // need the index of a cycle that is resumed too.
        if (const auto energy = RaceEnergyManager::Instance(); energy && isNewCycle) energy->CheckEventCycleReset();
        if (const auto stats = RaceGameStatsManager::Instance()) stats->Init(cycleIndex);
    });
    // Worked out anew at each request, so the scope follows the race as it begins and ends.
    // Between races it is that of an empty window.
    GameplaySaveScopeStorage::SetCurrentRaceScope([] { return CurrentRaceWindow().Scope(); });

    BuildRaceEnergy(*UIManager::Instance()->preGamePanel);
    root.AddChild("RaceGameStatsManager").Add<RaceGameStatsManager>();
    CurrencyManager::Instance()->raceCoinMultiplier = [] {
        const auto boosts = RaceGameStatsManager::Instance();
        // A factor of 1 leaves the coins unchanged when there are no boosts to ask.
        return boosts ? boosts->GetCoinMultiplier() : 1.f;
    };
    root.AddChild("RaidDifficultySelectionPanel").Add<RaidDifficultySelectionPanel>();
    // Each raid type has its own action id, counted from the first: the type with value 2 gets the
    // first id plus 2. A new type therefore needs the id after the last one to be free.
    for (const RaidType type : EnumValues<RaidType>()) {
        RecommendationsManager::Instance()->RegisterSceneStartAction(
            RecommendationsManager::FirstRaidAction + static_cast<int>(type), [type] { OpenRaid(type); },
            /*onItsPage=*/true);
    }
    root.AddChild("RaceShop").Add<RaceShopPanelManager>();
    // The redirect finds the energy and the shop when a level is about to start, so the order of
    // registration does not matter to it.
    RegisterLevelCostRedirect(RedirectForRaceEnergy);
    const UIManager& screens = *UIManager::Instance();
    BuildRaceButton(*screens.preGamePanel);
    BuildRaceEntry(*screens.preGamePanel);
    root.AddChild("RaceFundManager").Add<RaceFundManager>();
    BuildRaceEndPopup();
    // Goes on the overlay, unlike the race's buttons, so that the introduction covers the screen.
    BuildFeatureInfoPanels(*screens.overlayPanel);
    root.AddChild("RaceEventShop").Add<RaceEventShopPanelManager>();
    // Both shops and the fund exist by now, though the pages only look for them when used.
    AddRacePages();
}

}  // namespace qs
