/*
 * Creates the energy manager, connects it to grants and the shop, builds the display and the
 * popup, and registers the check made before a level. The hooks look their objects up when called,
 * and UIManager must already exist.
 */
#include "game/energy/energy_scene.h"

#include "game/core/flow/level_manager.h"
#include "game/energy/currency_grants.h"
#include "game/energy/energy_manager.h"
#include "game/energy/energy_timer.h"
#include "game/energy/out_of_energy_panel.h"
#include "game/run/start/temporary_ui_object.h"
#include "game/shop/shop_hooks.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

/// A normal level past the tutorial costs a point of energy; without one the panel for more opens.
bool RedirectForEnergy(GameMode mode) {
    // Only looks at the balance; the point itself is taken by EnergyTimer when the level starts.
    // In normal mode at level 4, a balance of 0 opens the panel and returns true, while 1 returns
    // false.
    if (mode != GameMode::Normal || EnergyManager::Instance()->currentEnergy > 0 ||
        LevelManager::Instance()->levelNo <= 0) {
        return false;
    }
    Analytics::Event("player_without_energy_redirected_to_out_of_energy_panel", AnalyticsLevel());
    OutOfEnergyPanel::Instance()->OpenPanel();
    return true;
}

}  // namespace

void BuildEnergy(Node& root) {
    root.AddChild("EnergyManager").Add<EnergyManager>();
    RegisterCurrencyGrants();
    ShopHooks& shop = ShopAnswers();
    shop.addEnergy = [](int amount, const std::string& source) {
        EnergyManager::Instance()->AddEnergy(amount, source);
    };
    shop.refreshEnergyCounter = [] {
        if (const auto timer = EnergyTimer::Instance()) timer->SetEnergyCountText();
    };
    shop.energyCapacity = [] {
        const auto energy = EnergyManager::Instance();
        // An empty optional tells the shop that there is no manager to ask, which a 0 could not.
        return energy ? std::optional(energy->GetCapacity()) : std::nullopt;
    };
    shop.energyRechargeSeconds = [] {
        const auto energy = EnergyManager::Instance();
        return energy ? std::optional(energy->GetRechargeTime()) : std::nullopt;
    };

    const UIManager& screens = *UIManager::Instance();
    BuildEnergyTimer(*screens.preGamePanel);
    kit::Area(screens.popupPanel, "OutOfEnergyPanel").Add<OutOfEnergyPanel>();
    RegisterLevelCostRedirect(RedirectForEnergy);
}

}  // namespace qs
