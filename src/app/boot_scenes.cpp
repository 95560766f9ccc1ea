/*
 * Fills the scene that a launch begins with and the one that stands between two game scenes. The
 * builders add nodes and components to the root that they are given and hand the loading screen
 * its work as callbacks.
 */
#include "app/boot_scenes.h"

#include "engine/ui/canvas.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/flow/level_transition_panel.h"
#include "game/core/flow/loading_screen.h"
#include "game/core/flow/scene_loader.h"
#include "game/core/flow/tormalis_storage_initializer.h"
#include "game/core/game_config.h"
#include "game/run/levels/chapter_data.h"
#include "game/social/game/social_manager.h"
#include "game/ui/screens/flow_layout.h"

namespace qs {

void BuildBootScene(Node& root) {
    root.AddChild("TormalisStorageInitializer").Add<TormalisStorageInitializer>();
    root.AddChild("SocialManager").Add<SocialManager>();
    LoadingScreen& loading = BuildLoadingScreen(root);
    // The steps are only stored here, so building the scene reads none of these tables.
    loading.preloads = {
        [] { GameConfig().LoadValues(); },
        [] { GameConfig().inventoryItems.Rows(); },
        [] { GameConfig().Chapters.Rows(); },
        [] { GameConfig().RaceChapters.Rows(); },
    };
    loading.hasSocialAnswered = SocialManager::HasAnswered;
}

void BuildLoaderScene(Node& root) {
    BuildTransitionCover(Canvas::AddScreen(root, "Cover").node());
    root.AddChild("SceneLoader").Add<SceneLoader>();
}

}  // namespace qs
