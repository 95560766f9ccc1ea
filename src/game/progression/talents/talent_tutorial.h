#pragma once

#include "engine/async/task.h"

namespace qs {

class TalentManager;

/// Leads through the first research, which is finished for no gems.
Task RunTalentTutorial(Ref<TalentManager> talents);

}  // namespace qs
