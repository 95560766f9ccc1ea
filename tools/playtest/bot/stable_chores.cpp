/*
 * Makes one round of the mounts page, with the shop first, then the content level, the chest, the
 * mounts and the ride. StableHasWork decides from the controllers and the day's record whether the
 * page is opened at all. From there on, the controllers say what can be done and Sight whether its
 * button can be tapped, and a step that fails either test is passed over. The loops are bounded,
 * so a tap without effect cannot hold up the bot.
 */
#include "playtest/bot/stable_chores.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mount_transformation_panel_controller.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/util/feature_gate.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/pacing.h"
#include "playtest/bot/timed_shop_chores.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

// StableHasWork asks about this key and VisitTimedShop marks it done, so both must use the same
// one.
constexpr std::string_view MountShop = "mounts";

// Chest keys or a mount to ride do not count as work here; they are seen to when something else
// opens the page.
bool StableHasWork() {
    if (!Extentions::IsFeatureUnlocked(FeatureType::Mounts)) return false;
    const auto content = MountContentPanelController::Instance();
    const auto mounts = MountTransformationPanelController::Instance();
    return (content && content->CanQuickLevelUp()) || (mounts && mounts->AnyActionableExists()) ||
           IsDueToday(MountShop);
}

}  // namespace

/// Takes the shop's free and spare-gem items once a day, buys whole stars of the mount content level, opens the chest
/// keys, unlocks or upgrades what it can and rides the first mount that it owns, as a player who has horseshoes and
/// keys would.
void TendTheStable(Driver& driver) {
    if (!StableHasWork() || !OpenPage(driver, "CrewTab", "MountsSubTab")) return;
    VisitTimedShop(driver, "MountShopTab", MountShop, Use::Mount);
    constexpr int MostStars = 15;
    const MountContentPanelController& content = *MountContentPanelController::Instance();
    for (int star = 0; star < MostStars && content.CanQuickLevelUp() && Sight::TapPointOfNode("QuickLevelUp"); ++star) {
        TapAndLook(driver, "QuickLevelUp");
        Note(Use::Mount);
    }

    if (Sight::TapPointOfNode("MountsTab")) TapAndLook(driver, "MountsTab");
    // One tap per visit, however many keys there are.
    if (CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::MountChestKey) > 0 &&
        Sight::TapPointOfNode("OpenChest")) {
        TapAndLook(driver, "OpenChest");
        Note(Use::Mount);
        // The first tap shows all of the reveal, the next closes it.
        for (int tap = 0; tap < 2 && Sight::TapPointOfNode("MountChestReveal/TapToClose"); ++tap)
            TapAndLook(driver, "MountChestReveal/TapToClose");
    }
    MountTransformationPanelController& mounts = *MountTransformationPanelController::Instance();
    // TryFindFirstActionable fills in the index and the flags, and is asked again before each
    // action because the last one may have changed the answer. Index 3 leads to the cell "Mount3".
    int index = -1;
    bool unlock = false, upgrade = false;
    constexpr int MostActions = 12;
    for (int action = 0; action < MostActions && mounts.TryFindFirstActionable(index, unlock, upgrade) && index >= 0;
         ++action) {
        const std::string cell = fmt::format("Mount{}", index);
        if (!Sight::TapPointOfNode(cell)) break;
        TapAndLook(driver, cell);
        const char* button = unlock ? "Unlock" : "Upgrade";
        if (!Sight::TapPointOfNode(button)) break;
        TapAndLook(driver, button);
        Note(Use::Mount);
    }
    // A negative index means that no mount is ridden, so a player's present choice is left alone.
    if (MountSaveLoad::GetMountedIndex() < 0 && Sight::TapPointOfNode("Ride")) {
        const MountSaveLoad& stable = *MountSaveLoad::Instance();
        for (int i = 0; i < Count(stable.data.mountSaves); ++i) {
            if (!IsOwned(stable.data.mountSaves[i].mountCardStatusType)) continue;
            if (Sight::TapPointOfNode(fmt::format("Mount{}", i))) TapAndLook(driver, fmt::format("Mount{}", i));
            if (Sight::TapPointOfNode("Ride")) {
                TapAndLook(driver, "Ride");
                Note(Use::Mount);
            }
            // The first owned mount ends the search, whether or not it could be ridden.
            break;
        }
    }
    ClearTheWay(driver);
}

}  // namespace qs::bot
