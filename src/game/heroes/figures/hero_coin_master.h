#pragma once

#include <vector>

#include "game/heroes/figures/hero.h"
#include "game/heroes/figures/hero_gauge.h"

namespace qs {

class Collectable;

/// Stacks a coin on his head for every few that a coin gate yields, and pays the stack when the gate is passed.
class HeroCoinMaster : public Hero {
public:
    using Hero::Hero;

    void Init() override;

private:
    void HandleOnEnable() override;
    void HandleOnSkillActivated(const SkillData& skill) override;
    void HandleOnCoinGateCoinAdded(int amount);
    void StackCoin();
    void PayOut();
    void ShowLabels();

    Task GiveCoins(int count);
    Task CollectTaxes();
    Task GiveCoronationGifts();

    HeroGauge gauge_;
    Ref<Text> totalCoinsText;
    /// The lowest first.
    std::vector<Ref<Collectable>> coins;
    int gatheredCoinsCount = 0;
};

}  // namespace qs
