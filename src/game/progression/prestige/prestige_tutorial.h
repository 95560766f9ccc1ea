#pragma once

#include "engine/scene/component.h"

namespace qs {

/// Teaches the first prestige, in the second era or in a race: the wall grows harder until one is due, then the hand
/// leads through it and, after the reload, to the first upgrade.
class PrestigeTutorial : public Component {
public:
    /// Must run before the wall is set up.
    void Init();

private:
    void HardenWall(int remainingLevels);
    Task OnBoardPrestige();
    Task OnBoardPrestigeUpgrade();
};

}  // namespace qs
