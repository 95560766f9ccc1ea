/*
 * Puts the single widgets on panels taken from the `UIManager`, which must exist with those panels
 * set before this runs.
 */
#include "game/ui/widgets/widgets_layout.h"

#include "game/ui/kit/place.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/coin_count_indicator.h"
#include "game/ui/widgets/floating_text.h"
#include "game/ui/widgets/item_description_popup.h"

namespace qs {

void BuildWidgets(Node&) {
    const UIManager& ui = *UIManager::Instance();
    kit::Area(ui.UISpacePanel, "FloatingText").Add<FloatingText>();
    BuildCoinCountIndicator(*ui.gamePanel);
    BuildItemDescriptionPopup(*ui.overlayPanel);
}

}  // namespace qs
