#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class Text;

/// Compares the damage of this level with the best so far. The finish panel does not carry it: nothing registers
/// damage.
/// It is kept for when the damage is counted.
class SummaryManager : public MonoSingleton<SummaryManager> {
public:
    static constexpr const char* DamageHighScoreKey = "DamageHighScore";

    Ref<Text> damageHighScoreText;

    void Init();
    /// Nothing in the game calls it yet: the finish screen shows no best damage.
    void HandleHighScore();

private:
    void Awake() override { Init(); }

    float damageHighScore_ = 0;
};

}  // namespace qs
