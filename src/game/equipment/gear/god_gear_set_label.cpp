/*
 * Shows the open or the locked section of the row, depending on whether mining is unlocked, and
 * starts the two shops as routines through function pointers registered elsewhere. The gate is
 * read once, at the start.
 */
#include "game/equipment/gear/god_gear_set_label.h"

#include "engine/base/context.h"
#include "game/core/util/feature_gate.h"
#include "game/ui/navigation/navigation_bar.h"

namespace qs {

GodSetShops& GodSetShopRoutes() { return Slot<GodSetShops>(); }

void GodGearSetLabelUtility::Start() {
    const bool isOpen = Extentions::IsFeatureUnlocked(FeatureType::Mining);
    unlockedSection->SetActive(isOpen);
    lockedSection->SetActive(!isOpen);
}

// The main page is brought up before the shop's routine starts, while the gacha opens without
// changing the page.
void GodGearSetLabelUtility::OpenTimedGrowthShop() {
    NavigationBar::Instance()->OpenViaNavigation(NavigationBar::MainPage);
    StartRoutine(OpenGrowthShop());
}

Task GodGearSetLabelUtility::OpenGrowthShop() {
    if (const auto open = GodSetShopRoutes().openGrowthShop) co_await open();
}

void GodGearSetLabelUtility::OpenGachaShop() { StartRoutine(OpenGacha()); }

Task GodGearSetLabelUtility::OpenGacha() {
    if (const auto open = GodSetShopRoutes().openGacha) co_await open();
}

}  // namespace qs
