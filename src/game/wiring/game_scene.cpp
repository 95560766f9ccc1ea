/*
 * Builds the whole game scene under one root by calling the build function of each feature in a
 * fixed order. The managers come first, then the screen layers, the core and the features, whose
 * screens need those layers. Nothing is initialised by name here: the game manager receives
 * InitializeManagers and the features' answers as arguments.
 */
#include "game/wiring/game_scene.h"

#include "game/ads/ad_manager.h"
#include "game/ads/ads_scene.h"
#include "game/companions/companions_scene.h"
#include "game/core/core_scene.h"
#include "game/core/game_manager.h"
#include "game/devtools/devtools_scene.h"
#include "game/energy/energy_scene.h"
#include "game/equipment/equipment_scene.h"
#include "game/events/events_scene.h"
#include "game/heroes/heroes_scene.h"
#include "game/mine/mine_scene.h"
#include "game/progression/progression_scene.h"
#include "game/race/race_scene.h"
#include "game/run/run_scene.h"
#include "game/shop/shop_scene.h"
#include "game/social/social_scene.h"
#include "game/ui/screens/screen_layers.h"
#include "game/ui/ui_scene.h"
#include "game/wiring/game_hooks.h"
#include "game/wiring/profile_content.h"
#include "game/wiring/start_up.h"

namespace qs {

void BuildGameScene(Node& root) {
    // Components wake in build order. The layers come before the features, which put their screens on them.
    root.AddChild("AdManager").Add<AdManager>();
    // InitializeManagers is passed as a function, not called on this line, so the managers it
    // needs can still be built below.
    root.AddChild("GameManager").Add<GameManager>(InitializeManagers, FeatureHooks());

    BuildScreenLayers(root);

    BuildCore(root);
    BuildCoreScreens(root);
    BuildEnergy(root);
    BuildUi(root);
    BuildRun(root);
    BuildProgression(root);
    BuildHeroes(root);
    BuildEquipment(root);
    BuildCompanions(root);
    BuildAds(root);
    BuildShop(root);
    BuildMine(root);
    BuildEvents(root);
    BuildSocial(root);
    // Only stores callbacks; no gear, pet or mount is read until the profile card asks.
    AnswerProfileContent();
    BuildRace(root);
    BuildDevtools(root);
}

}  // namespace qs
