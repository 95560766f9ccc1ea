#include "game/ui/ui_scene.h"

#include "game/ui/audio/audio_manager.h"
#include "game/ui/notices/service_notices.h"
#include "game/ui/settings/settings_layout.h"
#include "game/ui/widgets/widgets_layout.h"

namespace qs {

void BuildPendingUi(Node& root);

void BuildUi(Node& root) {
    BuildPendingUi(root);

    root.AddChild("AudioManager").Add<AudioManager>();
    root.AddChild("ServiceNotices").Add<ServiceNotices>();
    BuildSettings(root);

    BuildWidgets(root);
}

}  // namespace qs
