#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// Plays the two overlays of the hero collection, over whatever is on the screen. A new one replaces the last.
class HeroCardAnimateController : public MonoSingleton<HeroCardAnimateController> {
public:
    /// Counts the hero cards just gained toward the next hero, if there is one.
    void AnimateCurrentlyUnlocking(int amount);
    /// Breaks the lock of a roster hero, and shows its skill cards.
    void AnimateUnlocked(int index);

    /// For developers: adds 50 hero unlock cards. Nothing in the game calls it.
    static void AddFiftyHeroUnlockCard();

private:
    Ref<Node> overlay_;
};

}  // namespace qs
