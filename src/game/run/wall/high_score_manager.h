#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class Text;

/// Marks beside the road how far the player has ever got. Distances count from its own node.
class HighScoreManager : public MonoSingleton<HighScoreManager> {
public:
    static constexpr const char* HighScoreKey = "HighScore";

    Ref<Node> highScoreSign;
    Ref<Text> highScoreDistanceText;
    /// This run went further than any before.
    bool highScoreCrossed = false;

    void SetHighScoreSign();
    /// Keeps the distance if it is a new best.
    void SetHighScorePosition(float distance);

private:
    void Start() override;
    void HandleOnCrashedIntoLevelEndObstacle();
    void ShowDistance() const;

    float highScoreSignZ_ = 0;
};

}  // namespace qs
