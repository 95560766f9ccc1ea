#include "game/energy/energy_scene.h"

#include "game/energy/energy_manager.h"
#include "game/energy/energy_timer.h"
#include "game/energy/out_of_energy_panel.h"
#include "game/shop/shop_hooks.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void BuildEnergy(Node& root) {
    root.AddChild("EnergyManager").Add<EnergyManager>();
    ShopHooks& shop = ShopAnswers();
    shop.addEnergy = [](int amount, const std::string& source) {
        EnergyManager::Instance()->AddEnergy(amount, source);
    };
    shop.refreshEnergyCounter = [] {
        if (const auto timer = EnergyTimer::Instance()) timer->SetEnergyCountText();
    };

    const UIManager& screens = *UIManager::Instance();
    BuildEnergyTimer(*screens.preGamePanel);
    kit::Area(screens.popupPanel, "OutOfEnergyPanel").Add<OutOfEnergyPanel>();
}

}  // namespace qs
