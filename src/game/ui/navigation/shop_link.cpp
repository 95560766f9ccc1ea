#include "game/ui/navigation/shop_link.h"

#include "engine/base/context.h"
#include "game/core/game_mode.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/navigation/navigation_bar.h"

namespace qs {

ShopFront& TheShop() { return Slot<ShopFront>(); }

void GoToShop(ShopSectionType section) {
    // Only the ordinary tab bar leads out of the shop again, and the very first level has none.
    if (!UsesNormalMetaSystems(CurrentGameMode()) || !NavigationBar::Instance()->node().IsActiveSelf())
        return Toast("The shop is closed for now.");
    NavigationBar::Instance()->ActivateTabByIndex(NavigationBar::ShopPage);
    TheShop().openSection(section);
}

}  // namespace qs
