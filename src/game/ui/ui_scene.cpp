/*
 * Assembles the shared UI: managers become components on new nodes under the root, while visible
 * parts are built into the layers of UIManager. Both functions fetch those layers from
 * UIManager::Instance(), so it must exist, with its layers set, before either is called.
 */
#include "game/ui/ui_scene.h"

#include "game/core/flow/level_transition_panel.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/currency/currency_bar_layout.h"
#include "game/ui/navigation/navigation_layout.h"
#include "game/ui/notices/rate_us_manager.h"
#include "game/ui/notices/save_trouble_notice.h"
#include "game/ui/onboarding/onboarding_manager.h"
#include "game/ui/onboarding/scene_start_actions_manager.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/flow_layout.h"
#include "game/ui/screens/game_mode_manager.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/settings/settings_layout.h"
#include "game/ui/spawning/loading_during_checker.h"
#include "game/ui/widgets/widgets_layout.h"

namespace qs {

void BuildCoreScreens(Node& root) {
    Node& managers = root.AddChild("CoreScreens");
    managers.Add<GameModeManager>();
    managers.Add<RateUsManager>();

    const UIManager& screens = *UIManager::Instance();
    BuildCurrencyBar(*screens.constantPanel);
    // The panel component sits on the cover's own node, which the build function returns.
    BuildTransitionCover(*screens.levelTransitionPanel).Add<LevelTransitionPanel>();
}

void BuildUi(Node& root) {
    const UIManager& screens = *UIManager::Instance();
    BuildNavigation(*screens.navigationPanel);
    // The popup layer lies above the panels layer, where PageLoader puts its pages, so the overlay
    // covers a page as it appears.
    BuildLoadingOverlay(*screens.popupPanel);

    Node& onboarding = root.AddChild("Onboarding");
    onboarding.Add<OnboardingManager>();
    onboarding.Add<SceneStartActionsManager>();

    root.AddChild("AudioManager").Add<AudioManager>();
    root.AddChild("SaveTroubleNotice").Add<SaveTroubleNotice>();
    // Adds just the component and its button; the popup is built when first opened.
    BuildSettings(root);

    // The rewards panel is built in the overlay layer but is also handed the popup layer, which
    // lies beneath it.
    BuildRewardsPanel(*screens.overlayPanel).popupLayer = screens.popupPanel;
    BuildWidgets(root);
}

}  // namespace qs
