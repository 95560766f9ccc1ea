#pragma once

#include "game/core/mono_singleton.h"
#include "game/heroes/collection/unlock_rules.h"

namespace qs {

/// Plays the two overlays of the hero collection, over whatever is on the screen. A new one replaces the last.
class HeroCardAnimateController : public MonoSingleton<HeroCardAnimateController> {
public:
    /// Counts the hero cards just gained toward the next hero, if there is one.
    void AnimateCurrentlyUnlocking(int amount);
    /// Celebrates what was granted with a roster hero, breaking its lock if it was locked, and shows its skill cards.
    void AnimateUnlocked(int index, HeroGrant grant = HeroGrant::Unlock);

    /// For developers: adds 50 hero unlock cards. Nothing in the game calls it.
    static void AddFiftyHeroUnlockCard();

private:
    Ref<Node> overlay_;
};

}  // namespace qs
