#pragma once

#include "engine/async/task.h"

namespace qs {

class GearPanel;

/// Leads a player who has just reached the gear's era through a key, a chest, wearing its piece and raising its slot.
Task RunGearTutorial(Ref<GearPanel> gear);

}  // namespace qs
