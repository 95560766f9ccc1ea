#pragma once

#include "engine/scene/component.h"

namespace qs {

class Text;

/// The board that travels along the wall with the player and tells how much of it is down.
class WallSign : public Component {
public:
    Ref<Text> completionPercentageText;
    Ref<Text> completedPartsText;
    Ref<Text> difficultyText;

    void ShowPercentage(float share) const;
    void ShowParts(int completed, int total) const;
    /// From 0, the easiest, to 3.
    void ShowDifficulty(int index) const;

    void MoveWithPlayer();
    void Stop();
    void ResetSignPosition();
};

}  // namespace qs
