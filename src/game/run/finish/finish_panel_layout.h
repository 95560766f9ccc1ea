#pragma once

namespace qs {

/// Builds the finish panel on the screen manager's finish layer.
void BuildLevelFinishPanel();

}  // namespace qs
