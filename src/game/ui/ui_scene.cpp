#include "game/ui/ui_scene.h"

#include "game/ui/audio/audio_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/onboarding/scene_start_actions_manager.h"

namespace qs {

void BuildUi(Node& root) {
    root.AddChild("NavigationBar").Add<NavigationBar>();

    root.AddChild("AudioManager").Add<AudioManager>();

    root.AddChild("SceneStartActionsManager").Add<SceneStartActionsManager>();
}

}  // namespace qs
