#pragma once

#include "engine/scene/component.h"
#include "game/progression/upgrades/upgrade_data.h"

namespace qs {

// TODO(progression/upgrades): the rest.
class SpecialUpgradesPanelButton : public Component {
public:
    int upgradeLevel = 0;
};

}  // namespace qs
