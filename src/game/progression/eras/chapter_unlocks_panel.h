#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// Tells the player, after a new era's fly-over, what that era has brought. Its end releases the waiting tutorials.
class ChapterUnlocksPanel : public MonoSingleton<ChapterUnlocksPanel> {
public:
    void Init();
    /// The first era has nothing to tell, and raises no event.
    void AnimatePanel();

private:
    Task Play();

    int currentEraIndex = 0;
};

}  // namespace qs
