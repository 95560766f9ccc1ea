#include "game/energy/energy_scene.h"

#include "game/energy/energy_manager.h"
#include "game/energy/energy_timer.h"
#include "game/energy/out_of_energy_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void BuildEnergy(Node& root) {
    root.AddChild("EnergyManager").Add<EnergyManager>();

    const UIManager& screens = *UIManager::Instance();
    BuildEnergyTimer(*screens.preGamePanel);
    kit::Area(screens.popupPanel, "OutOfEnergyPanel").Add<OutOfEnergyPanel>();
}

}  // namespace qs
