#pragma once

#include "game/heroes/figures/hero.h"

namespace qs {

/// Makes the crowd fire faster.
class HeroViking : public Hero {
public:
    using Hero::Hero;

private:
    void HandleOnLevelStarded() override;
};

}  // namespace qs
