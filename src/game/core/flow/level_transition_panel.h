#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// The full-screen cover behind which one scene gives way to the next. Its node carries a fade group.
class LevelTransitionPanel : public MonoSingleton<LevelTransitionPanel> {
public:
    static constexpr float FadeSeconds = 0.3f;

    /// Covers the screen.
    void FadePanelIn();
    /// Uncovers it.
    void FadePanelOut();
    /// What is left of its fade out: until then, the player hardly sees the scene.
    static float SecondsUntilUncovered();

private:
    void Start() override;

    double uncoveredAt_ = 0;
};

}  // namespace qs
