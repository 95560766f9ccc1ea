/*
 * Adds the mine's two managers under the given root and registers the mining tutorial, whose
 * callback looks up the grid manager only when it runs.
 */
#include "game/mine/mine_scene.h"

#include "game/ui/onboarding/onboarding_manager.h"

#include "game/mine/mine_grid_manager.h"
#include "game/mine/mine_offers_manager.h"

namespace qs {

void BuildMine(Node& root) {
    root.AddChild("MineGridManager").Add<MineGridManager>();
    OnboardingManager::Instance()->RegisterTutorial(FeatureType::Mining,
                                                    [] { MineGridManager::Instance()->OnboardMechanic(); });

    root.AddChild("MineOffersManager").Add<MineOffersManager>();
}

}  // namespace qs
