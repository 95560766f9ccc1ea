#include "game/ui/screens/screen_layers.h"

#include "game/ui/screens/ui_manager.h"

namespace qs {

void BuildScreenLayers(Node& root) {
    auto& ui = root.AddChild("UI").Add<UIManager>();
    for (Ref<Node>* layer : {&ui.preGamePanel, &ui.gamePanel, &ui.successPanel, &ui.panelsPanel, &ui.navigationPanel,
                             &ui.constantPanel, &ui.popupPanel, &ui.UISpacePanel, &ui.frontPanel, &ui.overlayPanel,
                             &ui.levelTransitionPanel, &ui.leftPreGameStack, &ui.rightPreGameStack})
        *layer = ui.node().AddChild("Layer");
}

}  // namespace qs
