#include "game/ui/ui_scene.h"

#include "game/ui/audio/audio_manager.h"

namespace qs {

void BuildPendingUi(Node& root);

void BuildUi(Node& root) {
    BuildPendingUi(root);

    root.AddChild("AudioManager").Add<AudioManager>();
}

}  // namespace qs
