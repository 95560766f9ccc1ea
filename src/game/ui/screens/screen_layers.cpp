#include "game/ui/screens/screen_layers.h"

#include "game/ui/screens/ui_manager.h"

namespace qs {

void BuildScreenLayers(Node& root) { root.AddChild("UI").Add<UIManager>(); }

}  // namespace qs
