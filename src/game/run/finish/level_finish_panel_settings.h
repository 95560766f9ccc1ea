#pragma once

#include <string>

namespace qs {

enum class LevelEndScreenInterractionButtonType { RewardsMultiplier, Continue, Retry };

/// What the finish panel shows when it opens.
struct LevelFinishPanelSettings {
    LevelEndScreenInterractionButtonType interractionButtonType =
        LevelEndScreenInterractionButtonType::RewardsMultiplier;
    bool progressBarEnabled = true;
    bool recommendationLabelsEnabled = true;
    std::string levelCompletedText = "Level Completed!";
};

}  // namespace qs
