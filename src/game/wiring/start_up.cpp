/*
 * Brings the managers of a built scene to life in one fixed sequence, and holds the few steps that
 * run once before any scene. InitializeManagers calls each manager through its Instance, so the
 * scene must already contain them; a small group is optional and goes through InitIfPresent or its
 * own check. In race mode the current race cycle is entered early, between the chapter and level
 * managers, and a listener for the race introduction is added at the very end. Control then
 * returns to the game manager that was passed in.
 */
#include "game/wiring/start_up.h"

#include "game/ads/daily_limited_button_manager.h"
#include "game/companions/mounts/mount_manager.h"
#include "game/companions/mounts/mount_stable.h"
#include "game/companions/pets/pet_manager.h"
#include "game/companions/pets/pet_shop_manager.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/analytics/gameplay_stats_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/devtools/debug_console.h"
#include "game/devtools/debug_manager.h"
#include "game/energy/energy_manager.h"
#include "game/energy/energy_timer.h"
#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/equipment/artifacts/artifact_shop_panel.h"
#include "game/equipment/chests/chest_manager.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/events/gacha/gacha_ui_manager.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/events/timed/timed_events_panel.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/heroes/figures/hero_manager.h"
#include "game/heroes/skills/skills_panel.h"
#include "game/mine/mine_grid_manager.h"
#include "game/mine/mine_offers_manager.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/progression/anvil/anvil_button.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/progression/blessings/blessing_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/eras/chapter_unlocks_panel.h"
#include "game/progression/evolve/evolve_manager.h"
#include "game/progression/incremental/incremental_manager.h"
#include "game/progression/patrol/patrol_button_controller.h"
#include "game/progression/patrol/patrol_controller.h"
#include "game/progression/patrol/patrol_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/progression/prestige/prestige_unlocks_panel.h"
#include "game/progression/talents/talent_manager.h"
#include "game/progression/upgrades/chapter_upgrades_manager.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/event/race_event_manager.h"
#include "game/race/intro/race_introduction.h"
#include "game/race/raids/raids_panel.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/finish/ui_level_finish_panel_rewards_area.h"
#include "game/run/player/gm_player.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/wall/level_end.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/shop/cards/previlige_cards_ui_position_controller.h"
#include "game/shop/cards/privelage_cards_manager.h"
#include "game/shop/funds/funds_manager.h"
#include "game/shop/offers/energy_offers_manager.h"
#include "game/shop/offers/no_ads_manager.h"
#include "game/shop/panel/shop_manager.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/social/game/player_profile_panel.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/navigation/back_key.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/onboarding/scene_start_actions_manager.h"
#include "game/ui/screens/game_mode_manager.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

// For managers that a scene may lack. A missing one is skipped silently, whereas the direct
// Instance()->Init() calls below make their manager a requirement.
template <class Manager>
void InitIfPresent() {
    if (const auto manager = Manager::Instance()) manager->Init();
}

/// A new cycle may have begun since the last scene, and with it a new race save.
void EnterCurrentRaceCycle(GameManager& game) {
    // When no race scope is captured, the chapter index and the tutorial state stay as they were.
    // Otherwise the scope has to be captured first, because the chapter index is then refreshed
    // from that save scope.
    if (!GameplaySaveScopeStorage::CaptureCurrentRaceEventScope()) return;
    ChapterManager::Instance()->RefreshRaceChapterIndexFromSaveScope();
    game.EnsureRaceEntrySkipsTutorialLevel();
}

}  // namespace

// Keep new calls after the managers they read from. Moving a call also moves the listeners it
// subscribes, which can change the order in which an event reaches them.
void InitializeManagers(GameManager& game) {
    // The core
    GameModeManager::Instance()->Init();
    GameplayStatsManager::Instance()->Init();
    // Must come before the race cycle is entered below, which uses this manager without checking
    // that it exists and replaces its race chapter index.
    ChapterManager::Instance()->Init();
    // Both card managers are optional, so the two can be left out of a scene without stopping the
    // start-up.
    InitIfPresent<PrivelageCardsManager>();
    InitIfPresent<PreviligeCardsUIPositionController>();
    TimeManager::Instance()->Init();
    // Sits after the chapters are initialised and before the scene, level and currency managers,
    // so that these start with the race scope and chapter index already in place. Entered later,
    // they would have been initialised before the switch to a new cycle.
    if (game.IsRaceGameMode()) EnterCurrentRaceCycle(game);
    SceneController::Instance()->Init();
    LevelManager::Instance()->Init();
    CurrencyManager::Instance()->Init();
    UICollectable::Instance()->Init();

    // The screens and the world
    UIManager::Instance()->Init();
    UILevelFinishPanelRewardsArea::Instance()->Init();
    EnvironmentManager::Instance()->Init();
    NavigationBar::Instance()->Init();
    ParticleManager::Instance()->Init();
    AudioManager::Instance()->Init();
    ShopManager::Instance()->Init();
    GMPlayer::Instance()->Init();

    // The upgrades, and then the crowd and the wall that they shape
    AnvilButton::Instance()->Init();
    // Prestige, chapter and incremental upgrades are initialised before the two unlock panels, and
    // all of them before the weapons, the troops and the level end.
    PrestigeManager::Instance()->Init();
    ChapterUpgradesManager::Instance()->Init();
    IncrementalManager::Instance()->Init();
    PrestigeUnlocksPanel::Instance()->Init();
    ChapterUnlocksPanel::Instance()->Init();
    WeaponStack::Instance()->Init();
    TroopManager::Instance()->Init();
    EvolveManager::Instance()->Init();
    // The wall follows the weapons, troops and evolution, but precedes the talents.
    LevelEnd::Instance()->Init();
    TalentManager::Instance()->Init();

    // The features around the run
    MineGridManager::Instance()->Init();
    MineOffersManager::Instance()->Init();
    BattlePassPanel::Instance()->Init();
    FundsManager::Instance()->Init();
    // This panel has InitData in place of Init, and it runs before the hero manager. The pets
    // further down follow the same pattern: the panel's data first, then PetManager.
    HeroesPanel::Instance()->InitData();
    HeroManager::Instance()->Init();
    SkillsPanel::Instance()->Init();
    game.gameConfig.InitEnergyCardData();  // before the energy is loaded
    // The gear manager goes before its panel, so the panel finds the gear already initialised.
    GearManager::Instance()->Init();
    GearPanel::Instance()->Init();
    // Energy comes first, then the offers and the timer that belong to it.
    EnergyManager::Instance()->Init();
    EnergyOffersManager::Instance()->Init();
    EnergyTimer::Instance()->Init();
    ChestManager::Instance()->Init();
    DailyLimitedButtonManager::Instance()->Init();
    // The patrol starts from the manager outwards: the manager, its controller, then the button's
    // controller.
    PatrolManager::Instance()->Init();
    PatrolController::Instance()->Init();
    PatrolButtonController::Instance()->Init();
    ArtifactShopPanel::Instance()->Init();
    ArtifactPanelManager::Instance()->Init();
    RaidsPanel::Instance()->Init();
    BlessingManager::Instance()->Init();
    PetShopManager::Instance()->Init();
    PetsPanelManager::Instance()->InitData();
    PetManager::Instance()->Init();
    // The stable is initialised before the mount manager.
    MountStable::Instance()->Init();
    MountManager::Instance()->Init();
    // Runs once heroes, gear, artifacts, pets and mounts have been initialised. Moved above them,
    // it would start before those features are ready.
    BattlePowerManager::Instance()->Init();
    GrowthPanelUIManager::Instance()->Init();
    GachaUIManager::Instance()->Init();
    // The two race managers are the optional ones in this section; the raids panel above is
    // required in both modes.
    InitIfPresent<RaceEventManager>();
    if (const auto raceEnergy = RaceEnergyManager::Instance()) {
        raceEnergy->Init();
        // Race energy is initialised in both modes and then switched by the mode, so outside a
        // race it exists but is disabled. The switch is written on each start, which also turns it
        // off again after a race.
        raceEnergy->SetEnabled(game.IsRaceGameMode());
    }
    TimedEventsPanel::Instance()->Init();
    PlayerProfilePanel::Instance()->Init();
    // Comes near the end, when the panels and managers above have been initialised.
    SceneStartActionsManager::Instance()->Init();
    NoAdsManager::Instance()->Init();

    // Once the whole scene has heard that the game is initialised.
    if (game.IsRaceGameMode()) game.OnGameInitialized.Add(game, TryOpenRaceFeatureInfoPanelOnFirstCycleEntry);
}

// Works without a GameManager, since no scene exists yet. The three calls use no manager instance
// from the sequence above.
void RunBeforeFirstScene() {
    DebugManager::RuntimeBootstrap();
    DebugConsole::CaptureLog();
    InstallBackKey();
}

}  // namespace qs
