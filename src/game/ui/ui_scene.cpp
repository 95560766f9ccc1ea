#include "game/ui/ui_scene.h"

#include "game/ui/audio/audio_manager.h"
#include "game/ui/widgets/widgets_layout.h"

namespace qs {

void BuildPendingUi(Node& root);

void BuildUi(Node& root) {
    BuildPendingUi(root);

    root.AddChild("AudioManager").Add<AudioManager>();

    BuildWidgets(root);
}

}  // namespace qs
