#pragma once

#include "game/run/gates/filling_gate.h"

namespace qs {

class Text;

/// Turns damage into coins, more of them at a higher evolve level, and pays them when the player runs through.
class CoinHarvester : public FillingGate {
public:
    Ref<Text> coinsPerFillText;
    Ref<Text> totalCoinsText;

    void Interact(Node& interactor) override;
    float GetBarHealth() const override { return barHealth_; }
    void HarvestCoins();
    /// Counts the damage of that many bars as taken, to go with harvests that were given for nothing.
    void AdjustCurrentValue(int multiplier);
    /// For tests; nothing in the game asks.
    int TotalHarvestedCoins() const { return totalHarvestedCoins_; }

private:
    void Start() override;
    void SetBarHealth() override;
    void ShowLevel() override;
    void CatchUp() override;

    void HandleOnEvolve();
    int CoinsPerHarvest() const { return GateLevel() + 1; }
    void ShowFill();
    void ShowTotal();
    void SpawnCoin() const;

    float barHealth_ = 0;
    int harvestCount_ = 0;
    int totalHarvestedCoins_ = 0;
};

}  // namespace qs
